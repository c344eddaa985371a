#pragma once
// Holds the save folder for one running copy of the game: two copies on one save would each cache
// their own stores and write over each other. Released when the process ends.
#include <string>

namespace app {

class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Takes the folder (made if missing). Without `wait`, a folder another copy holds is refused at
    // once; with it, the call blocks until that copy exits. False sets `error`.
    bool Take(const std::string& folder, bool wait, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace app
