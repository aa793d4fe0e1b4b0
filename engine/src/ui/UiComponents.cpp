// The UI widgets that layouts name, with every field they keep, so copies of live objects
// come out exactly like their originals.
#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteShapeController.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/GraphicFields.h"

namespace engine {

namespace {

// "padding": [left, right, top, bottom]
ComponentRegistry::Binder PaddingBinder(const std::string& type) {
  // Captures type by value because the returned binder outlives this call. It throws on a key
  // other than "padding", so the keys declared through Field must not reach it.
  return [type](Component& c, const nlohmann::json& fields) {
    // The cast is unchecked: give this binder only to types that derive from LayoutGroup.
    auto& group = static_cast<LayoutGroup&>(c);
    for (auto& [key, value] : fields.items()) {
      if (key != "padding") throw LayoutError("component \"" + type + "\" has no field \"" + key + "\"");
      if (!value.is_array() || value.size() != 4) throw LayoutError("padding must be [left, right, top, bottom]");
      // Whole numbers are judged by how the JSON spells them: 4 passes, while 4.0 is held as a
      // float and is refused. Every check comes before the assignment, so a bad array leaves the
      // group's padding as it was.
      for (auto& v : value)
        if (!v.is_number_integer()) throw LayoutError("padding must be whole numbers");
      group.padding = {value[0].get<int>(), value[1].get<int>(), value[2].get<int>(), value[3].get<int>()};
    }
  };
}

// Adds what line and grid groups share. It takes the builder and hands it back, so the caller can
// go on chaining the fields of its own type.
template <class G>
ComponentRegistry::Builder<G> GroupFields(ComponentRegistry::Builder<G> b) {
  // Padding is read by the binder and not declared as a Field, so this hook has to carry it over
  // to a copy. It holds plain numbers and no object references, so the remap goes unused.
  return b.Field("childAlignment", &LayoutGroup::childAlignment)
      .OnCopy([](G& copy, const G& original, const ObjectRemap&) { copy.padding = original.padding; });
}

// One field list serves the horizontal and the vertical group, so G must derive from
// HorizontalOrVerticalLayoutGroup. The name goes to the registry and also to the binder, which
// quotes it in its errors.
template <class G>
void RegisterLine(ComponentRegistry& registry, const std::string& name) {
  GroupFields(registry.Register<G>(name, PaddingBinder(name)))
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

}  // namespace

// Ties each component name to its C++ type, and each layout key to a member pointer through the
// builder's chained Field calls. Types with a static Register of their own are called in between.
// A new plain member needs its Field line here, or layouts cannot set it by name.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  // Image registers through its own member function, whose copy hook writes fillAmount_ directly.
  Image::Register(registry);

  // GraphicFields wraps the builder first, then the chain goes on with the members of Text itself.
  GraphicFields(registry.Register<Text>("Text"))
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("font", &Text::font)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);

  registry.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("transition", &Button::transition)
      .Field("disabledColor", &Button::disabledColor)
      .Field("targetGraphic", &Button::targetGraphic);
  Toggle::Register(registry);
  registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  InputField::Register(registry);
  registry.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical);

  SpriteShapeController::Register(registry);

  registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
  // There are no fields to declare, but the type still has to be registered for layouts to name
  // it.
  registry.Register<RectMask2D>("RectMask2D");

  RegisterLine<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
  RegisterLine<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");
  // The grid shares only alignment and padding with the line groups. Its spacing is a member of
  // GridLayoutGroup itself, so it cannot go through RegisterLine.
  GroupFields(registry.Register<GridLayoutGroup>("GridLayoutGroup", PaddingBinder("GridLayoutGroup")))
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
  registry.Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  registry.Register<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);

  // Animator curves fade a whole panel through its canvas group, else one graphic.
  AnimatedProperties::Instance().Register("alpha", 1, [](GameObject& g, const float* v) {
    // The group is looked up first and wins: on an object with both, a sample of 0.5 sets
    // group->alpha to 0.5 and leaves the graphic's color.a alone. With neither component the
    // sample is dropped.
    if (auto* group = g.GetComponent<CanvasGroup>()) {
      group->alpha = v[0];
    } else if (auto* graphic = g.GetComponent<Graphic>()) {
      graphic->color.a = v[0];
    }
  });
}

void Image::Register(ComponentRegistry& registry) {
  // Plain new inside a member function can use a constructor that is not public, which make_unique
  // could not reach.
  RegisterKind(registry, "Image", typeid(Image), [] { return std::unique_ptr<Component>(new Image()); });
}

// Registers Image, or a type derived from it, under the given name with the full set of Image
// fields. The type and the factory must agree, and the factory must make an Image or a subclass,
// because the binder and the builder both treat the result as an Image.
void Image::RegisterKind(ComponentRegistry& registry, const std::string& name, std::type_index type,
                         std::function<std::unique_ptr<Component>()> factory) {
  auto binder = [name](Component& c, const nlohmann::json& fields) {
    auto& image = static_cast<Image&>(c);
    for (auto& [key, value] : fields.items()) {
      // The fill amount goes through its setter here instead of a Field. A value that is not a
      // number, such as the string "0.5", fails the condition and ends in the same error as an
      // unknown key, hence the wording of the message.
      if (key == "fillAmount" && value.is_number()) image.SetFillAmount(value.get<float>());
      else throw LayoutError("component \"" + name + "\" has no field \"" + key + "\" (or a bad value)");
    }
  };
  // Since fillAmount has no Field, the copy hook at the end of this chain is what carries it to a
  // copy.
  GraphicFields(ComponentRegistry::Builder<Image>(registry.Add(name, type, std::move(factory), binder)))
      .Field("sprite", &Image::sprite)
      .Field("overrideSprite", &Image::overrideSprite)
      .Field("imageType", &Image::type)  // "type" names the component
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .OnCopy([](Image& copy, const Image& original, const ObjectRemap&) { copy.fillAmount_ = original.fillAmount_; });
}

}  // namespace engine
