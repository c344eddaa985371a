#pragma once
// Least form of the fashion-week event's store (prefix "fashionweek1") and its downloaded bundle (none
// can be downloaded yet, so the built-in screens are used). Owned by the data model.
#include <memory>
#include <string>

#include "engine/templates/Template.h"

#include "game/data/DataManagerBase.h"

namespace game {

class DataFashionWeek : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "fashionweek1"; }

    // Always false, 0 and null: no bundle can be downloaded yet.
    static bool DownDoneFashionWeek() { return false; }
    static int IDBundle() { return 0; }
    static std::shared_ptr<const engine::Template> LoadObject(const std::string& name) { return nullptr; }
    // The fashion week may be shown (set by its schedule reply once its bundle is here).
    static inline bool ShowFashinWeek = false;
};

}  // namespace game
