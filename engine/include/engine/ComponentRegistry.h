#pragma once
// The component registry: maps the type names that layouts and scenes use to factories and
// to the component's fields. It is the engine's stand-in for reflection. The same field list
// reads a layout's data and copies a live component, so a component registered with all of
// its state copies exactly:
//
//   ComponentRegistry::Instance().Register<Cup>("Cup")
//       .Field("addNode", &Cup::addNode)      // an object of the same layout: {"ref": "bg/addNode"}
//       .Field("icon", &Cup::icon)            // an asset: {"asset": "Assets/Quobel/UI/Icon/3.png"}
//       .Field("speed", &Cup::speed);         // plain values: numbers, strings, [x, y], ...
//
// State that is not a field (caches, counters made at run time) is copied by an OnCopy hook.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/LayoutFields.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Applies the fields that no registered field takes; throws LayoutError for a bad field.
  using Binder = std::function<void(Component&, const nlohmann::json& fields)>;
  using CopyHook = std::function<void(Component& copy, const Component& original, const ObjectRemap& remap)>;

  struct FieldEntry {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LayoutContext&)> read;
    std::function<void(Component& copy, const Component& original, const ObjectRemap&)> copy;
  };

  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    Factory factory;
    Binder binder;
    std::vector<FieldEntry> fields;
    std::vector<CopyHook> copyHooks;
  };

  // Adds fields and copy hooks to a registered type.
  template <class C>
  class Builder {
   public:
    explicit Builder(Entry& entry) : entry_(&entry) {}
    template <class F, class B>
    Builder& Field(std::string name, F B::*member) {
      static_assert(std::is_base_of_v<B, C>, "the field belongs to the registered type or a base of it");
      entry_->fields.push_back(FieldEntry{
          name,
          [member, name](Component& c, const nlohmann::json& value, LayoutContext& ctx) {
            FieldCodec<F>::Read(value, static_cast<C&>(c).*member, ctx, name);
          },
          [member](Component& copy, const Component& original, const ObjectRemap& remap) {
            FieldCodec<F>::Copy(static_cast<const C&>(original).*member, static_cast<C&>(copy).*member, remap);
          }});
      return *this;
    }
    Builder& OnCopy(std::function<void(C& copy, const C& original, const ObjectRemap& remap)> hook) {
      entry_->copyHooks.push_back([hook](Component& copy, const Component& original, const ObjectRemap& remap) {
        hook(static_cast<C&>(copy), static_cast<const C&>(original), remap);
      });
      return *this;
    }

   private:
    Entry* entry_;
  };

  static ComponentRegistry& Instance();

  template <class T>
  Builder<T> Register(const std::string& name, Binder binder = {}) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    return Builder<T>(Add(
        name, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); }, std::move(binder)));
  }
  Entry& Add(const std::string& name, std::type_index type, Factory factory, Binder binder);
  const Entry* Find(const std::string& name) const;
  // The registered name of a component's type, or "" when it is not registered.
  std::string NameOf(const Component& component) const;

  // Creates the named component on `target` (which is being built, inactive) and applies
  // `fields` (the component's data without "type" and "enabled").
  Component* Create(GameObject& target, const std::string& name, const nlohmann::json& fields,
                    LayoutContext& ctx) const;
  // A new component of the original's type on `target`, enabled like it, fields not copied
  // yet. Throws LayoutError when the type is not registered.
  Component* CreateLike(GameObject& target, const Component& original) const;
  // Copies every registered field and runs the copy hooks.
  void CopyState(Component& copy, const Component& original, const ObjectRemap& remap) const;

 private:
  const Entry& EntryOf(const Component& component) const;
  std::map<std::string, Entry> entries_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
