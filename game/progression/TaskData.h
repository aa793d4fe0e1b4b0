#pragma once
// The saved records of the three task systems, stored field by field under these names.
#include <vector>

struct DailyTaskData {
  int id = 0;  // TasksDaily row
  int targetValue = 0;
  int currentValue = 0;  // 0 to targetValue
  int type = 0;          // a DailyTaskType
  bool getReward = false;

  static constexpr const char* kSaveName = "DailyTaskData";
  template <class Fields>
  void SaveFields(Fields& f) {
    f("id", id);
    f("targetValue", targetValue);
    f("currentValue", currentValue);
    f("type", type);
    f("getReward", getReward);
  }
  bool operator==(const DailyTaskData&) const = default;
};

struct LifeTaskData {
  int id = 0;                // TasksLife row
  std::vector<int> needId;   // needed ingredient ids
  std::vector<int> needNum;  // needed counts, one per needId
  std::vector<int> getNum;   // counts reached, one per needId
  bool isComplete = false;
  // Completed and its prize not yet paid: set with isComplete, cleared by the payment, so a
  // prize cut short by a close of the app is paid at the next launch, and never twice.
  bool awardDue = false;

  static constexpr const char* kSaveName = "LifeTaskData";
  template <class Fields>
  void SaveFields(Fields& f) {
    f("id", id);
    f("needId", needId);
    f("needNum", needNum);
    f("getNum", getNum);
    f("isComplete", isComplete);
    f("awardDue", awardDue);
  }
  bool operator==(const LifeTaskData&) const = default;
};

struct BubbleTaskData {
  int id = 0;  // TasksBubble row
  bool isComplete = false;
  int completeType = 0;
  bool isGetReward = false;

  static constexpr const char* kSaveName = "BubbleTaskData";
  template <class Fields>
  void SaveFields(Fields& f) {
    f("id", id);
    f("isComplete", isComplete);
    f("completeType", completeType);
    f("isGetReward", isGetReward);
  }
  bool operator==(const BubbleTaskData&) const = default;
};
