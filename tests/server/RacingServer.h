#pragma once
// The racing event's six endpoints on a LocalServer, beside the game's other REST ones: one scheduled
// race at a time ("[]" without one or before its show window), joins, pushes of joined accounts summed
// per player inside the play window, the live board of those who pushed and the named rivals, the final
// board once the race has ended and the claim answering the player's final rank. Unknown user ids and
// negative increments are refused. State lives in memory for as long as the object lives; handlers run
// on the server's threads under one lock, on the game server's clock.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/LocalServer.h"

namespace testserver {

class GameServer;

class RacingServer {
public:
    struct Player {
        std::string fullname;
        int avatar = 1, frame = 1;
        int score = 0;
        bool joined = false, rival = false, claimed = false;
        std::vector<int> pushes;  // each accepted increment, in order
    };

    RacingServer(LocalServer& server, GameServer& game);
    // Answers `endpoint` again after a test scripted it; false when it is not one of the race's.
    bool Restore(const std::string& endpoint);

    // Race `id` of `kind`: shown from `showFrom`, played from `from` to `to`, shown until `showTo`
    // ("yyyy/MM/dd HH:mm:ss", server clock).
    void Schedule(int id, int kind, std::string showFrom, std::string from, std::string to,
                  std::string showTo);
    // A race begun `agoHours` before the server clock, ending in `days`, shown a day longer, with three
    // rivals on its board.
    void ScheduleNow(int id, int kind, int agoHours, int days);
    void AddRival(int eventId, int userId, std::string name, int score);
    // The player's entry of an event (empty when it never reached the server).
    Player Find(int eventId, int userId) const;

private:
    struct Event {
        int kind = 0;
        std::string showFrom, from, to, showTo;
        std::map<int, Player> players;
    };
    Reply Current(const Request& request);
    Reply Join(const Request& request);
    Reply Push(const Request& request);
    Reply Board(const Request& request, bool final);
    Reply Claim(const Request& request);
    // The event's players on its board, highest score first (ties by user id).
    static std::vector<std::pair<int, const Player*>> Ranked(const Event& event);
    bool Known(int userId) const;

    LocalServer& server_;
    GameServer& game_;
    mutable std::mutex mutex_;
    int current_ = 0;  // 0: none scheduled
    std::map<int, Event> events_;
};

}  // namespace testserver
