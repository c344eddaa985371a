#pragma once
// The update offer of the menu scene ("Moulds/UI/Map/UIUpdateApp"): the banner stored by the first
// scene, the announcement of the new version, Update (the store page; the offer stays) and Later (the
// start sequence goes on), which a forced update hides. A component on the popup's object, made by
// the menu controller; its own banner download is polled once a frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class UIUpdateVersion final : public engine::ComponentOf<UIUpdateVersion> {
public:
    const char* TypeName() const override { return "UIUpdateVersion"; }
    UIUpdateVersion() = default;
    UIUpdateVersion(const UIUpdateVersion& o)
        : ComponentOf(o),
          btnUpdate(o.btnUpdate),
          btnUpdateLater(o.btnUpdateLater),
          txtContent(o.txtContent),
          imgContent(o.imgContent) {}

    // Where Update leads (a setting).
    static inline std::string StorePageUrl = "https://corvenna.example/store";

    engine::Handle<engine::Button> btnUpdate, btnUpdateLater;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Image> imgContent;
    std::string Url, pathName;
    int IndexDownload = 0;
    float percentage = 0;
    engine::RoutineId CorotineDownload;
    engine::HttpRequest uwr;
    bool isError = false, isStartDownload = false, isDownloadComplete = false;

    void ShowInfo(const std::string& forceUpdate);
    void OnClickUpdate();
    void OnClickUpdateLater();
    // A picture from PNG or JPEG bytes; an empty sprite when they are not a picture.
    static engine::Sprite CreateSpriteFromBytes(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> LoadCache(const std::string& savePath);
    static engine::Sprite LoadSpriteFromCache(const std::string& assetPath);

    void DownloadFile();
    void OnDownloadError();
    void ResetProgress() { percentage = 0; }
    void OnSavedToDisk();

protected:
    void Start() override;

private:
    engine::Routine IEDownload();
};

}  // namespace game
