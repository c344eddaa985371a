#pragma once
// The emergency rush's six endpoints on a LocalServer, beside the game's other REST ones: one scheduled
// rush at a time ("[]" without one or before its start, status "0" inside its window, status "1" with
// `claim_event_id` after it), joins, pushes summed into each player's total with the best single push
// kept, both boards with their rivals, and claims. State lives in memory for as long as the object
// lives; handlers run on the server's threads under one lock.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/LocalServer.h"

namespace testserver {

class GameServer;

class RushServer {
public:
    struct Player {
        std::string fullname;
        int avatar = 1, frame = 1;
        int total = 0, best = 0;
        bool joined = false, claimed = false;
        std::vector<int> pushes;  // each push's score, in order
    };

    RushServer(LocalServer& server, GameServer& game);
    // Answers `endpoint` (a name under the REST prefix) again after a test scripted it; false when it is
    // not one of the rush's.
    bool Restore(const std::string& endpoint);

    // The rush `id` played in `hospital` from `from` to `to` ("yyyy/MM/dd HH:mm:ss", server clock).
    void Schedule(int id, int hospital, std::string from, std::string to);
    // A rush begun `agoHours` before the server clock, lasting `days`, with three rivals on its boards.
    void ScheduleNow(int id, int hospital, int agoHours, int days);
    void AddRival(int eventId, int userId, std::string name, int total, int best);
    // The player's entry of an event (empty when it never reached the server).
    Player Find(int eventId, int userId) const;

private:
    struct Event {
        int hospital = 0;
        std::string from, to;
        std::map<int, Player> players;
    };
    Reply Current(const Request& request);
    Reply Join(const Request& request);
    Reply Push(const Request& request);
    Reply Board(const Request& request, bool best);
    Reply Claim(const Request& request);
    Player& Entry(Event& event, int userId);

    LocalServer& server_;
    GameServer& game_;
    mutable std::mutex mutex_;
    int current_ = 0;  // 0: none scheduled
    std::map<int, Event> events_;
};

}  // namespace testserver
