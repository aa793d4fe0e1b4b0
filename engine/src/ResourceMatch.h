#pragma once
// Which file of its folder a built-in resource name stands for: the file of exactly that
// name, else the first (by path) whose name without extension is it. The folder's files are
// offered one at a time, so one scan can answer several names.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class ResourceMatch {
 public:
  explicit ResourceMatch(std::string file) : file_(std::move(file)) {}

  // `entry`: a regular file of the folder.
  void Offer(const std::filesystem::path& entry) {
    if (entry.filename() == file_) exact_ = entry;
    if (entry.stem() == file_ && (!byStem_ || entry < *byStem_)) byStem_ = entry;  // deterministic pick
  }
  const std::optional<std::filesystem::path>& found() const { return exact_ ? exact_ : byStem_; }

 private:
  std::string file_;
  std::optional<std::filesystem::path> exact_, byStem_;
};

}  // namespace engine
