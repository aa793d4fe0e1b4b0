#pragma once
// The kinds of failure the remote configuration reports to the maker's server.
enum class NotificationType {
  RequestFailed = 1,
  ReturnDataException = 2,
  ClientResolutionFailed = 3,
};
