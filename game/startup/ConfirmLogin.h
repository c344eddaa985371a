#pragma once
// The choice between this device's save and the account's save on the server, offered when a push
// finds that another device wrote the account. Two cards (hospital, level, gems, coins, time, device)
// with a button each; the chosen action runs and the popup goes. Laid out by its template
// ("Moulds/UI/Social/UIConfirmLogin"), created under the popup canvas by the account manager.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/data/StorageData.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class ConfirmLogin : public PopWindowsBase {
public:
    static constexpr const char* kPath = "Moulds/UI/Social/UIConfirmLogin";
    using Action = std::function<void()>;

    const char* TypeName() const override { return "ConfirmLogin"; }
    static ConfirmLogin* Instance() { return instance_.Get(); }

    // Creates the popup from its template (a bare popup when the template or canvas is missing, so the
    // choice can still be made) and fills it.
    static ConfirmLogin* Open(Action chooseServer, const StorageData& serverSummary, Action chooseLocal,
                              const StorageData& localSummary);
    void ShowInfo(Action chooseServer, const StorageData& serverSummary, Action chooseLocal,
                  const StorageData& localSummary);
    void OnClickConfirmServer();
    void OnClickConfirmLocal();

    engine::Handle<engine::Text> txtMapServer, txtLevelServer, txtGemServer, txtCoinServer, txtTimeServer,
        txtDeviceServer;
    engine::Handle<engine::Button> btnConfirmServer;
    StorageData _storageServer;
    Action _actionChooseDataServer;
    engine::Handle<engine::Text> txtMapLocal, txtLevelLocal, txtGemLocal, txtCoinLocal, txtTimeLocal,
        txtDeviceLocal;
    engine::Handle<engine::Button> btnConfirmLocal;
    Action _actionChooseDataLocal;
    StorageData _storageLocal;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline SceneInstance<ConfirmLogin> instance_;
};

}  // namespace game
