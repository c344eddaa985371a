#pragma once
// Least form of the fashion-quest screen: only the milestone strip position the fashion store moves
// when the quest reaches a new rank. The open screen registers itself as the current instance.
namespace game {

class FashionQuest {
public:
    // The open quest screen, or null.
    static FashionQuest* Instance() { return instance_; }
    static void SetInstance(FashionQuest* quest) { instance_ = quest; }

    // Scrolls the milestone strip to the milestone of that index.
    void SetPos(int index) { pos_ = index; }
    int Pos() const { return pos_; }

private:
    static inline FashionQuest* instance_ = nullptr;
    int pos_ = -1;
};

}  // namespace game
