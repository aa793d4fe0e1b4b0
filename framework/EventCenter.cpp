/*
 * Keeps the table of listener chains behind the templates in the header, which turn typed calls
 * into a key, a name and a signature. Add, Remove and Snapshot each compare that signature with
 * the chain's and throw on a mismatch. Dead listeners are swept from a chain when it is used, and
 * a chain left empty is erased with its key.
 */
#include "framework/EventCenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace KorvoSDK {
namespace {

std::string Format(std::string text, const std::string& a, const std::string& b = {}, const std::string& c = {}) {
  const std::string args[] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text, so an argument that contains its own mark cannot
    // loop forever.
    for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + args[i].size()))
      text.replace(pos, mark.size(), args[i]);
  }
  return text;
}

// Owners that died leave their entries behind; they are taken out before the chain is used.
void DropDead(std::map<detail::EventKey, detail::Chain>& table, const detail::EventKey& key) {
  auto it = table.find(key);
  if (it == table.end()) return;
  auto& entries = it->second.entries;
  std::erase_if(entries, [](const std::shared_ptr<detail::ListenerBase>& l) { return !l->Alive(); });
  // Erasing the empty chain also forgets its signature, so the next listener may fix a new one.
  if (entries.empty()) table.erase(it);
}

}  // namespace

std::map<detail::EventKey, detail::Chain>& EventCenter::Table() {
  static std::map<detail::EventKey, detail::Chain> table;
  return table;
}

void EventCenter::Add(const detail::EventKey& key, const std::string& name, std::type_index sig,
                      const std::string& sigText, std::shared_ptr<detail::ListenerBase> listener) {
  auto& table = Table();
  // Sweeping first keeps a chain of dead listeners from holding a new one to their signature.
  DropDead(table, key);
  auto it = table.find(key);
  if (it == table.end()) {
    it = table.emplace(key, detail::Chain{}).first;
    it->second.signature = sig;
    it->second.signatureText = sigText;
  } else if (!it->second.entries.empty() && it->second.signature != sig) {
    throw EventCenterError(Format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                                  name, it->second.signatureText, sigText));
  }
  if (it->second.entries.empty()) {
    it->second.signature = sig;
    it->second.signatureText = sigText;
  }
  it->second.entries.push_back(std::move(listener));
}

// Takes out one entry per call, so a listener added twice must be removed twice. A missing key is
// only logged, while a different signature throws.
void EventCenter::Remove(const detail::EventKey& key, const std::string& name, std::type_index sig,
                         const std::string& sigText, const detail::ListenerBase& probe) {
  auto& table = Table();
  auto it = table.find(key);
  if (it == table.end()) {
    engine::Log::Info(Format("移除监听错误：没有事件码{0}", name));
    return;
  }
  auto& chain = it->second;
  if (chain.entries.empty()) {
    engine::Log::Info(Format("移除监听错误：事件{0}没有对应的委托", name));
  } else if (chain.signature != sig) {
    throw EventCenterError(
        Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", name,
               chain.signatureText, sigText));
  }
  // The last matching entry goes. Matching ignores liveness: owners remove their
  // listeners from OnDestroy, after they were marked destroyed.
  for (auto e = chain.entries.rbegin(); e != chain.entries.rend(); ++e)
    if ((*e)->Same(probe)) {
      // A reverse iterator's base() points one past its element, hence the step. For the last of
      // three entries, e.base() is end() and next(e).base() is index 2.
      chain.entries.erase(std::next(e).base());
      break;
    }
  DropDead(table, key);  // also takes out the key when its chain is now empty
}

std::vector<std::shared_ptr<detail::ListenerBase>> EventCenter::Snapshot(const detail::EventKey& key,
                                                                         const std::string& name, std::type_index sig) {
  auto& table = Table();
  DropDead(table, key);
  auto it = table.find(key);
  if (it == table.end()) return {};
  if (it->second.entries.empty() || it->second.signature != sig)
    throw EventCenterError(Format("广播事件错误：事件{0}对应的委托有不同类型", name));
  // Returns a copy, so handlers may add or remove listeners during the broadcast without
  // disturbing its loop. The signature check above is what makes the broadcast's static_cast
  // valid.
  return it->second.entries;
}

}  // namespace KorvoSDK
