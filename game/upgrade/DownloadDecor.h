#pragma once
// Least form of the decoration-interface bundle download: it records that a download was asked for;
// nothing is fetched, so it never fails. Static; main thread only.
namespace game {

class DownloadDecor {
public:
    // The last download failed.
    static inline bool downError = false;
    static inline int starts = 0;
    static void StartDownloadDecorUI() { ++starts; }
};

}  // namespace game
