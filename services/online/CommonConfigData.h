#pragma once
// One entry of the remote configuration's reply: "<version code>_<name>" and a
// comma-separated value list.
#include <string>

struct CommonConfigData {
  std::string configKey;
  std::string configValue;
};
