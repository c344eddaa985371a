// The UI component types and their members by name, for templates and data binding.
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Two ways of binding appear throughout: a getter and setter pair, where a write runs the
// component's own code, and a bare pointer to a data member, where no setter is named. A member
// that gains a setter with side effects has to be bound to it here too, or data written by name
// goes past them.
void RegisterLayoutTypes() {
    // Each writable member goes through its RectTransform setter. The last one, size, is given a
    // getter alone, so it is offered for reading and has no write path here.
    TypeRegistry::Register<RectTransform>("RectTransform")
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
        .Property("size", &RectTransform::size);
    // Bound straight to the data members with no setters. The strings are what templates and
    // bindings refer to, so renaming a member in C++ is harmless as long as its string stays the
    // same.
    TypeRegistry::Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // padding is [left, right, top, bottom].
    TypeRegistry::RegisterAbstract<LayoutGroup>("LayoutGroup")
        .Custom(
            "padding", MemberKind::Field,
            [](const LayoutGroup& t) {
                // The element order must match the reader below. A padding of left 10, right 20,
                // top 5, bottom 0 is written as [10, 20, 5, 0].
                return Json::array({t.padding.left, t.padding.right, t.padding.top, t.padding.bottom});
            },
            [](LayoutGroup& t, const Json& j, const FieldContext&) {
                // A wrong shape is refused before anything is touched, so the old padding stays.
                // Three numbers fail just as a single number does; there is no shorthand for equal
                // sides.
                if (!j.is_array() || j.size() != 4) return false;
                // All four are checked before the first is used, because get<int> throws on a
                // string or null. A boolean does not count as a number and is refused as well.
                for (const auto& v : j)
                    if (!v.is_number()) return false;
                // Fractions are cut toward zero by get<int>, so [1.9, 2, 3, 4] sets left to 1.
                t.padding = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
                return true;
            })
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // Holds what the horizontal and vertical groups have in common, on top of the padding and
    // childAlignment taken from LayoutGroup. Registered as abstract: it is there to be named as a
    // base by the two types below.
    TypeRegistry::RegisterAbstract<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    // No members of its own. The two-step chain of bases supplies spacing and the child flags from
    // the nearer base and padding and childAlignment from LayoutGroup.
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    // Derives from LayoutGroup directly, not from the horizontal or vertical base, so its spacing
    // is a separate member bound here and the childControl and childForceExpand names do not exist
    // on a grid.
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void RegisterCanvasTypes() {
    // All of these have setters, since a canvas's sorting and scale affect more than the stored
    // value. The worldCamera name is read through ownWorldCamera, while SetWorldCamera writes it.
    // Being a Reference, it names another object and not a plain value.
    TypeRegistry::Register<Canvas>("Canvas")
        .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
        .Property("sortingLayerName", &Canvas::sortingLayerName, &Canvas::SetSortingLayerName)
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
        .Reference("worldCamera", &Canvas::ownWorldCamera, &Canvas::SetWorldCamera);
    // The scaleFactor here is the scaler's own plain member, distinct from the Canvas property of
    // the same name above, which goes through Canvas::SetScaleFactor.
    TypeRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    // Only alpha has a setter. The tree walk in UiWalk reads alpha, blocksRaycasts and
    // ignoreParentGroups afresh on each walk, so a plain write to the two flags is picked up by
    // the next one.
    TypeRegistry::Register<CanvasGroup>("CanvasGroup")
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Registered for its name alone. A mask has no settings to expose: its clip is the screen
    // rectangle of the RectTransform on the same object.
    TypeRegistry::Register<RectMask>("RectMask");
}

void RegisterGraphicTypes() {
    // Base of Image and Text, so color, raycastTarget and material work by name on both. A
    // material travels as the name of its shader, or null when there is none; other settings of
    // the material are not written, and a round trip therefore keeps only the shader.
    TypeRegistry::RegisterAbstract<Graphic>("Graphic")
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Custom(
            "material", MemberKind::Property,
            [](const Graphic& g) { return g.material() ? Json(g.material()->shader().name) : Json(nullptr); },
            [](Graphic& g, const Json& j, const FieldContext&) {
                // Null takes the material away. A string makes a new Material on each write, so
                // two graphics given the same shader name do not share one. Other JSON types are
                // refused and the present material stays.
                if (j.is_null())
                    g.SetMaterial(nullptr);
                else if (j.is_string())
                    g.SetMaterial(std::make_shared<Material>(Shader::Find(j.get<std::string>())));
                else
                    return false;
                return true;
            });
    // SetSprite is overloaded, so its bare address would be ambiguous; the cast picks the version
    // taking a Sprite. The names type and imageType reach the same member through the same setter,
    // and a change to one binding must be made to the other.
    TypeRegistry::Register<Image>("Image")
        .Base<Graphic>()
        .Property("sprite", &Image::sprite, static_cast<void (Image::*)(Sprite)>(&Image::SetSprite))
        .Field("type", &Image::type, &Image::SetType)
        // In a template "type" names the component, so the image's own type goes by this name there.
        .Field("imageType", &Image::type, &Image::SetType)
        .Field("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Field("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Field("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    // Most entries pair the member with a setter, so a write by name runs the same code as a call
    // would. preferredWidth and preferredHeight have only getters, being results and not settings.
    TypeRegistry::Register<Text>("Text")
        .Base<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Field("font", &Text::font, &Text::SetFont)
        .Field("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Field("alignment", &Text::alignment, &Text::SetAlignment)
        .Field("wrap", &Text::wrap, &Text::SetWrap)
        .Field("truncate", &Text::truncate, &Text::SetTruncate)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Field("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Field("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Field("alignByGeometry", &Text::alignByGeometry)
        .Property("preferredWidth", &Text::preferredWidth)
        .Property("preferredHeight", &Text::preferredHeight);
    // Shadow and Outline below add no members to these three, so a new setting bound here becomes
    // available by name on both.
    TypeRegistry::RegisterAbstract<TextEffect>("TextEffect")
        .Field("effectColor", &TextEffect::effectColor, &TextEffect::SetEffectColor)
        .Field("effectDistance", &TextEffect::effectDistance, &TextEffect::SetEffectDistance)
        .Field("useGraphicAlpha", &TextEffect::useGraphicAlpha, &TextEffect::SetUseGraphicAlpha);
    TypeRegistry::Register<Shadow>("Shadow").Base<TextEffect>();
    TypeRegistry::Register<Outline>("Outline").Base<TextEffect>();
    // Names no base, so the color and material names of Graphic are not available on it. All six
    // members have setters.
    TypeRegistry::Register<ShineEffect>("ShineEffect")
        .Property("location", &ShineEffect::location, &ShineEffect::SetLocation)
        .Property("width", &ShineEffect::width, &ShineEffect::SetWidth)
        .Property("softness", &ShineEffect::softness, &ShineEffect::SetSoftness)
        .Property("brightness", &ShineEffect::brightness, &ShineEffect::SetBrightness)
        .Property("rotation", &ShineEffect::rotation, &ShineEffect::SetRotation)
        .Property("highlight", &ShineEffect::highlight, &ShineEffect::SetHighlight);
}

void RegisterWidgetTypes() {
    // Common base of Button, Toggle, Slider and InputField, which get interactable, transition,
    // pressedScale, colors and targetGraphic from here.
    TypeRegistry::RegisterAbstract<Selectable>("Selectable")
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("pressedScale", &Selectable::pressedScale)
        .Custom(
            "colors", MemberKind::Field,
            [](const Selectable& s) {
                // The four keys must be spelled as the reader below expects, since a key it does
                // not look for is passed over without failing.
                return Json{{"normalColor", FieldCodec<Color>::Write(s.colors.normalColor)},
                            {"pressedColor", FieldCodec<Color>::Write(s.colors.pressedColor)},
                            {"disabledColor", FieldCodec<Color>::Write(s.colors.disabledColor)},
                            {"colorMultiplier", s.colors.colorMultiplier}};
            },
            [](Selectable& s, const Json& j, const FieldContext& ctx) {
                if (!j.is_object()) return false;
                // Reading into a copy makes the write all or nothing, and starting from the
                // current block lets a partial object work: {"colorMultiplier": 2} changes the
                // multiplier and keeps the three colours.
                ColorBlock c = s.colors;
                bool ok = true;
                // Once ok is false the && skips the remaining reads, so the first failure decides
                // the result.
                if (j.contains("normalColor"))
                    ok = ok && FieldCodec<Color>::Read(j["normalColor"], c.normalColor, ctx);
                if (j.contains("pressedColor"))
                    ok = ok && FieldCodec<Color>::Read(j["pressedColor"], c.pressedColor, ctx);
                if (j.contains("disabledColor"))
                    ok = ok && FieldCodec<Color>::Read(j["disabledColor"], c.disabledColor, ctx);
                if (j.contains("colorMultiplier"))
                    ok = ok && FieldCodec<float>::Read(j["colorMultiplier"], c.colorMultiplier, ctx);
                // The component is touched only here, after every key that was present has been
                // read successfully.
                if (ok) s.colors = c;
                return ok;
            })
        .Reference("targetGraphic", &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
    TypeRegistry::Register<Button>("Button").Base<Selectable>();
    // isOn is written through the WithoutNotify setter, as are the value of Slider and the text of
    // InputField below. Binding one of them to a different setter would change what a template
    // load or a data binding sets off.
    TypeRegistry::Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Reference("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Reference("group", &Toggle::group, &Toggle::SetGroup);
    TypeRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // The limits and wholeNumbers are plain members, so changing them by name does not call
    // SetValueWithoutNotify; the value is passed to that setter only when it is written itself.
    TypeRegistry::Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Reference("fillRect", &Slider::fillRect, &Slider::SetFillRect)
        .Reference("handleRect", &Slider::handleRect, &Slider::SetHandleRect);
    // Not a Selectable: it has no interactable, colors or transition by name. The bar can point at
    // an image, a rect or both, each under its own reference name.
    TypeRegistry::Register<ProgressBar>("ProgressBar")
        .Property("value", &ProgressBar::value, &ProgressBar::SetValue)
        .Reference("fillImage", &ProgressBar::fillImage, &ProgressBar::SetFillImage)
        .Reference("fillRect", &ProgressBar::fillRect, &ProgressBar::SetFillRect);
    TypeRegistry::Register<InputField>("InputField")
        .Base<Selectable>()
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("characterLimit", &InputField::characterLimit)
        .Reference("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
        .Reference("placeholder", &InputField::placeholder, &InputField::SetPlaceholder);
    // Movement settings are plain members, while content, viewport and normalizedPosition go
    // through setters. It names no base, so the Selectable members do not apply.
    TypeRegistry::Register<ScrollRect>("ScrollRect")
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Reference("content", &ScrollRect::content, &ScrollRect::SetContent)
        .Reference("viewport", &ScrollRect::viewport, &ScrollRect::SetViewport)
        .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition);
    TypeRegistry::Register<RecyclingListView>("RecyclingListView")
        .Field("arrangement", &RecyclingListView::arrangement)
        .Field("itemSpacing", &RecyclingListView::itemSpacing)
        .Field("padding", &RecyclingListView::padding)
        .Field("defaultItemSize", &RecyclingListView::defaultItemSize)
        .Custom(
            "itemTemplates", MemberKind::Field,
            [](const RecyclingListView& v) { return Json(v.itemTemplates); },
            [](RecyclingListView& v, const Json& j, const FieldContext&) {
                // Only an object can map template names to values; an array or a bare string is
                // refused and the present map stays.
                if (!j.is_object()) return false;
                // Entries are merged into the map, not swapped for it, and values that are not
                // strings are skipped while the read still succeeds. With {"a": "x"} held, reading
                // {"b": "y", "c": 3} leaves a and b and returns true.
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (it.value().is_string()) v.itemTemplates[it.key()] = it.value().get<std::string>();
                return true;
            });
    // This and PointerEventTrigger expose no members; registering them makes their type names
    // known, as with RectMask.
    TypeRegistry::Register<ListItem>("ListItem");
    TypeRegistry::Register<PointerEventTrigger>("PointerEventTrigger");
}

}  // namespace

void RegisterUiTypes() {
    // The flag has a constant initial value, so it is ready even when this is first called while
    // another file's globals are being initialised.
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made from within registration returns at once instead of
    // starting again.
    done = true;
    RegisterLayoutTypes();
    RegisterCanvasTypes();
    RegisterGraphicTypes();
    RegisterWidgetTypes();
}

// Linking any UI code registers the UI types before main, so templates can name them at once.
const bool kUiTypesRegistered = (RegisterUiTypes(), true);

}  // namespace engine
