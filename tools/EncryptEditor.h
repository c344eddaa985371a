#pragma once
// The authoring pass over the built-in data folder: enciphers every ".json" file that is still plain
// (or deciphers every one that is enciphered) in place, with the data-file cipher's default settings,
// before an enciphered build. Files already in the wanted state are left alone, so a second pass
// changes nothing; the pass stops at the first file that fails, leaving earlier files converted.
// Header-only so the tests exercise the same code as the tool. Not part of the game.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "game/core/EncryptUtils.h"

namespace game {

class EncryptEditor {
public:
    // Relative to the project root: the folder the built-in tables ("Data/" + name) come from.
    static std::string GetDataLocalFolderPath() { return "assets/Resources/Data"; }

    // Enciphered text decodes as Base64 and, blanks (U+0020) removed, has a length that is a multiple
    // of 4; line breaks and tabs still count towards that length.
    static bool IsBase64Encoded(std::string_view text) {
        if (!engine::crypto::Base64Decode(text)) return false;
        const auto blanks = std::count(text.begin(), text.end(), ' ');
        return (text.size() - static_cast<std::size_t>(blanks)) % 4 == 0;
    }

    // Both return the number of files rewritten; they throw at the first file that fails.
    static int EncryptAllFilesInFolder(const std::string& folder) { return Pass(folder, true); }
    static int DecryptAllFilesInFolder(const std::string& folder) { return Pass(folder, false); }

private:
    static std::vector<std::filesystem::path> JsonFiles(const std::string& folder) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The extension test is exact: ".JSON" is not a table.
            if (entry.is_regular_file() && entry.path().extension().string() == ".json")
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    static int Pass(const std::string& folder, bool encipher) {
        if (!engine::Files::DirectoryExists(folder)) throw std::runtime_error("no such folder: " + folder);
        int changed = 0;
        for (const auto& path : JsonFiles(folder)) {
            auto text = engine::Files::ReadText(path.string());
            if (!text) throw std::runtime_error("cannot read " + path.string());
            if (IsBase64Encoded(*text) == encipher) continue;
            std::string converted;
            try {
                converted = encipher ? EncryptUtils::EncryptStringDefault(*text)
                                     : EncryptUtils::DecryptStringEditor(*text);
            } catch (const std::exception& e) {
                throw std::runtime_error(path.string() + ": " + e.what());
            }
            if (converted == *text) continue;  // the empty file: nothing to convert
            if (!engine::Files::WriteText(path.string(), converted))
                throw std::runtime_error("cannot write " + path.string());
            const std::string file = path.filename().string();
            engine::Log::Error(
                "EncryptEditor",
                encipher ? "<color=green>Success </color> : " + file + " đã được mã hóa thành công!!!"
                         : "<color=green>Success </color> : " + file + " đã được DENCRYPT thành công!!!");
            ++changed;
        }
        return changed;
    }
};

}  // namespace game
