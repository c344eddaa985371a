// EncryptEditor: enciphers (encrypt) or deciphers (decrypt) the built-in tables in place.
//   EncryptEditor encrypt [folder]    default folder: the project's assets/Resources/Data
// The cipher settings come from the environment or the settings file, as in the game.
#include <cstdio>
#include <string>

#include "engine/io/SourceDir.h"
#include "tools/EncryptEditor.h"

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc > 3 || (command != "encrypt" && command != "decrypt")) {
        std::fprintf(stderr, "usage: EncryptEditor encrypt|decrypt [folder]\n");
        return 2;
    }
    const std::string folder =
        argc > 2 ? argv[2]
                 : std::string(engine::SourceDir()) + "/" + game::EncryptEditor::GetDataLocalFolderPath();
    if (!game::EncryptUtils::LoadSettings()) {
        std::fprintf(stderr,
                     "EncryptEditor: no cipher settings (see assets/Resources/Data/DataCipher.cfg)\n");
        return 1;
    }
    try {
        const int changed = command == "encrypt" ? game::EncryptEditor::EncryptAllFilesInFolder(folder)
                                                 : game::EncryptEditor::DecryptAllFilesInFolder(folder);
        std::printf("EncryptEditor: %d file(s) %s\n", changed,
                    command == "encrypt" ? "enciphered" : "deciphered");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "EncryptEditor: stopped: %s\n", e.what());
        return 1;
    }
}
