#pragma once
// The language picker of the settings: one cell per offered language of the table, the current one
// ticked; OK hands the pressed language to the localisation service, which keeps it on this device, and
// tells the game. The cells are made anew at every showing, so a pooled picker never lists a language
// twice. Opened by the popup opener from its template, with a hide callback that reopens the
// settings; one instance at a time. No clock of its own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/profile/TableLanguage.h"

namespace game {

class LanguageController;

class LanguageItemController final : public engine::ComponentOf<LanguageItemController> {
public:
    const char* TypeName() const override { return "LanguageItemController"; }

    LanguageItemData data;
    engine::Handle<engine::Button> btnSelect;
    engine::Handle<engine::Text> txtLanguage;
    engine::Handle<engine::GameObject> objTick;
    engine::Handle<LanguageController> controller;

    void Init(const LanguageItemData& row, LanguageController* picker);
    void SetUI(bool selected);
    void OnClickBtnSelect();

protected:
    void Start() override;
    void OnDisable() override;
};

class LanguageController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "LanguageController"; }
    static LanguageController* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> languageItem, languageParent;
    engine::Handle<engine::Button> btnOK;
    std::vector<engine::Handle<LanguageItemController>> languageItemControllers;
    std::string nameLanguage;

    void Select(LanguageItemController* cell);
    void OnClickBtnOK();

    void OnShow() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;

private:
    void BuildCells();
    static inline SceneInstance<LanguageController> instance_;
};

}  // namespace game
