// The local chat relay: a socket.io server on a loopback port that speaks the game's team chat. It
// prints "port N" once listening. Team membership, accounts and mail live in the local REST server
// (--rest http://127.0.0.1:N/apix/), asked over loopback with the shared token of the environment
// variable CORVENNA_RELAY_TOKEN; the relay keeps each team's messages and each player's help waits.
// Nothing a client claims is trusted: the sender is the account the handshake proved, a client may
// post only chat (type -1), only members join a team's topic or read its messages, and every help
// limit is checked here again.
//
//   node relay.js --rest URL [--port N] [--help-wait S] [--help-expiry S] [--help-cap N]
const http = require("http");
const { Server } = require("socket.io");

const options = { port: 0, rest: "", helpWait: 3600, helpExpiry: 8 * 3600, helpCap: 5 };
for (let i = 2; i < process.argv.length; i += 2) {
  const [key, value] = [process.argv[i], process.argv[i + 1]];
  if (key === "--port") options.port = Number(value);
  else if (key === "--rest") options.rest = value.endsWith("/") ? value : value + "/";
  else if (key === "--help-wait") options.helpWait = Number(value);
  else if (key === "--help-expiry") options.helpExpiry = Number(value);
  else if (key === "--help-cap") options.helpCap = Number(value);
  else {
    console.error("relay: unknown option " + key);
    process.exit(2);
  }
}
if (!options.rest) {
  console.error("relay: --rest URL is required");
  process.exit(2);
}
const token = process.env.CORVENNA_RELAY_TOKEN || "";
const MAX_TEXT = 300; // UTF-16 units, as the game counts them: a text must be shorter
// The game's own word lists, read once: a client that skips its filter still cannot post a listed word.
const path = require("path");
const fs = require("fs");
const canonical = (w) => w.toLowerCase().replace(/[0]/g, "o").replace(/3/g, "e").replace(/[4@]/g, "a")
  .replace(/[5$]/g, "s").replace(/[7+]/g, "t").replace(/[1!|l]/g, "i");
const badWords = (() => {
  const data = path.join(__dirname, "..", "..", "assets", "Resources", "Data");
  const words = new Set();
  try {
    for (const name of JSON.parse(fs.readFileSync(path.join(data, "WordFilter.json"), "utf8")).Sources || [])
      for (const w of JSON.parse(fs.readFileSync(path.join(data, "WordFilter_" + name + ".json"), "utf8")).Words || [])
        words.add(canonical(w));
  } catch (e) {
    console.error("relay: word lists not read: " + e.message);
  }
  return words;
})();
const filterText = (text) => text.replace(/[A-Za-z0-9@$!|+]+/g, (token) => {
  const m = /^([!|+]*)(.*?)([!|+]*)$/.exec(token);
  return badWords.has(canonical(m[2])) ? m[1] + "*".repeat(m[2].length) + m[3] : token;
});
const KEEP = 100;

const CHAT = -1, HEART = 0, BOOST = 1;

// --- time in the stored format, UTC ---
const pad = (n) => String(n).padStart(2, "0");
function stamp(ms) {
  const d = new Date(ms);
  return `${d.getUTCFullYear()}/${pad(d.getUTCMonth() + 1)}/${pad(d.getUTCDate())} ${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}
function parseStamp(text) {
  const m = /^(\d{4})\/(\d{2})\/(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(text || "");
  return m ? Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6]) : 0;
}

// --- the REST server ---
async function rest(endpoint, fields) {
  const body = new URLSearchParams({ token, ...fields });
  const reply = await fetch(options.rest + endpoint, { method: "POST", body });
  const json = await reply.json();
  if (json.status !== "0" && json.status !== 0) throw new Error(endpoint + ": " + (json.msg || "refused"));
  return json.data;
}

// --- state ---
const teams = new Map(); // team id -> { messages: [], }
const waits = new Map(); // user id -> { heart: ms, boost: ms }
let nextRequestId = 1;

function team(id) {
  if (!teams.has(id)) teams.set(id, { messages: [] });
  return teams.get(id);
}
const room = (id) => "team_" + id;
const userRoom = (id) => "user_" + id;
const reply = (status, data, msg = "") => ({ status, data, msg });

function store(teamId, message) {
  const list = team(teamId).messages;
  const at = list.findIndex((m) => m.request_id === message.request_id);
  if (at >= 0) list[at] = message;
  else list.push(message);
  while (list.length > KEEP) list.shift();
}

function newMessage(user, type, text, extra = {}) {
  const now = Date.now();
  return {
    msg: text,
    user_id: user.id,
    fullname: user.fullname,
    avatar_id: user.avatar_id || 1,
    avatar_url: user.avatar_url || "",
    avatar_frame: 0,
    request_id: nextRequestId++,
    object_type: 0,
    request_type: type,
    request_number: 0,
    accepted_number: 0,
    time_request: stamp(now),
    time_expired: "",
    accepted_users: "[]",
    msg_error: 0,
    sticker_id: 0,
    sticker_cate: 0,
    ...extra,
  };
}

// Help requests past their expiry leave the team's list; members are told which ones went.
function sweep(teamId) {
  const list = team(teamId).messages;
  const now = Date.now();
  const gone = list.filter((m) => (m.request_type === HEART || m.request_type === BOOST) && parseStamp(m.time_expired) <= now);
  if (!gone.length) return;
  team(teamId).messages = list.filter((m) => !gone.includes(m));
  io.to(room(teamId)).emit("team_has_request_remove_result", reply(0, gone.map((m) => m.request_id)));
}

function payload(arg) {
  if (typeof arg !== "string" || arg.length > 4096) return null;
  try {
    const value = JSON.parse(arg);
    return value && typeof value === "object" && !Array.isArray(value) ? value : null;
  } catch {
    return null;
  }
}

// The team the proved sender belongs to, fresh from the REST server: membership can change any time.
async function memberTeam(socket, claimed) {
  const user = socket.data.user;
  if (!user) return 0;
  const state = await rest("relay_team", { user_id: String(user.id) });
  const id = Number(state.team_id) || 0;
  return id && id === Number(claimed) ? id : 0;
}

const server = http.createServer();
const io = new Server(server, { transports: ["websocket"], maxHttpBufferSize: 64 * 1024 });

io.on("connection", (socket) => {
  // Every handler is guarded: a bad payload or a REST fault answers status 1, never a crash.
  const on = (event, handler) =>
    socket.on(event, async (arg) => {
      try {
        await handler(payload(arg));
      } catch (e) {
        socket.emit(event + "_result", reply(1, {}, String(e.message || e)));
      }
    });

  on("user_connect_socket", async (p) => {
    if (!p) throw new Error("bad handshake");
    const data = await rest("relay_identify", {
      user_id: String(p.user_id ?? ""),
      username: String(p.username ?? ""),
      login_type: String(p.login_type ?? ""),
    });
    socket.data.user = { id: Number(p.user_id), fullname: data.fullname || "", avatar_id: data.avatar_id || 1, avatar_url: "" };
    socket.join(userRoom(socket.data.user.id));
    socket.emit("user_connect_socket_result", reply(0, {}));
  });

  on("user_disconnect_socket", async () => {
    for (const r of socket.rooms) if (r.startsWith("team_")) socket.leave(r);
  });

  on("team_join_topic", async (p) => {
    const id = await memberTeam(socket, p && p.team_id);
    if (!id) return socket.emit("team_join_topic_result", reply(1, {}, "not a member"));
    socket.join(room(id));
    socket.emit("team_join_topic_result", reply(0, {}));
  });

  on("team_leave_topic", async (p) => {
    socket.leave(room(Number(p && p.team_id)));
    socket.emit("team_leave_topic_result", reply(0, {}));
  });

  on("team_chat_send_message", async (p) => {
    const id = await memberTeam(socket, p && p.team_id);
    if (!id || p.request_type !== CHAT) return socket.emit("team_chat_send_message_result", reply(1, {}, "refused"));
    const text = filterText(String(p.msg ?? ""));
    if (!text || text.length >= MAX_TEXT) return socket.emit("team_chat_send_message_result", reply(1, {}, "bad text"));
    const sticker = Number.isInteger(p.sticker_id) && Number.isInteger(p.sticker_cate);
    const user = { ...socket.data.user, avatar_id: Number(p.avatar_id) || 1, avatar_url: String(p.avatar_url || "") };
    const message = newMessage(user, CHAT, text, sticker ? { sticker_id: p.sticker_id, sticker_cate: p.sticker_cate } : {});
    store(id, message);
    io.to(room(id)).emit("team_chat_send_message_result", reply(0, message));
  });

  const ask = (type, event) =>
    on(event, async (p) => {
      const id = await memberTeam(socket, p && p.team_id);
      if (!id) return socket.emit(event + "_result", reply(1, {}, "not a member"));
      const user = socket.data.user;
      const wait = waits.get(user.id) || { heart: 0, boost: 0 };
      const key = type === HEART ? "heart" : "boost";
      const now = Date.now();
      if (wait[key] > now) return socket.emit(event + "_result", reply(1, {}, "wait"));
      wait[key] = now + options.helpWait * 1000;
      waits.set(user.id, wait);
      const message = newMessage(user, type, "", {
        request_number: options.helpCap,
        time_expired: stamp(now + options.helpExpiry * 1000),
      });
      store(id, message);
      socket.emit(event + "_result", reply(0, {}));
      io.to(room(id)).emit("team_has_request_change_result", reply(0, message));
    });
  ask(HEART, "team_send_request_heart");
  ask(BOOST, "team_send_request_boost");

  const accept = (type, event) =>
    on(event, async (p) => {
      const id = await memberTeam(socket, p && p.team_id);
      const message = id ? team(id).messages.find((m) => m.request_id === Number(p.request_id) && m.request_type === type) : null;
      // The refusal names the request, so the helper's coins can be given back.
      if (!message)
        return socket.emit(event + "_result", reply(1, { request_id: Number(p.request_id), request_type: type }, "no such request"));
      const helper = socket.data.user.id;
      const users = JSON.parse(message.accepted_users || "[]").map(String);
      const refused =
        message.user_id === helper || users.includes(String(helper)) || message.accepted_number >= options.helpCap ||
        parseStamp(message.time_expired) <= Date.now();
      if (refused) return socket.emit(event + "_result", reply(1, message, "refused"));
      await rest("relay_gift", { user_id: String(message.user_id), type: String(type === HEART ? 3 : 1), quantity: type === HEART ? "1" : "50", from: socket.data.user.fullname });
      users.push(String(helper));
      message.accepted_users = JSON.stringify(users.map(Number));
      message.accepted_number += 1;
      socket.emit(event + "_result", reply(0, message));
      io.to(room(id)).emit("team_has_request_change_result", reply(0, message));
    });
  accept(HEART, "team_accept_request_heart");
  accept(BOOST, "team_accept_request_boost");

  on("team_get_current_message", async (p) => {
    const id = await memberTeam(socket, p && p.team_id);
    if (!id) return socket.emit("team_get_current_message_result", reply(1, [], "not a member"));
    sweep(id);
    socket.emit("team_get_current_message_result", reply(0, team(id).messages));
  });

  on("team_user_request_time", async () => {
    const wait = waits.get(socket.data.user ? socket.data.user.id : 0) || {};
    const now = Date.now();
    const times = { time_server: stamp(now), boost: stamp(Math.max(now, wait.boost || 0)), heart: stamp(Math.max(now, wait.heart || 0)) };
    socket.emit("team_user_request_time_result", reply(0, { data: JSON.stringify(times) }));
  });
});

// Team changes made over REST (joins, leaves, removals, join requests, edits, speed-ups) come back
// here as notices, polled from the REST server.
let lastNotice = 0;
async function pollNotices() {
  try {
    const notices = await rest("relay_notices", { after: String(lastNotice) });
    for (const n of notices) {
      lastNotice = Math.max(lastNotice, n.id);
      if (n.kind === "wait_reset") {
        const wait = waits.get(n.user_id);
        if (wait) wait[n.type === 0 ? "heart" : "boost"] = 0;
        continue;
      }
      if (n.kind === "edit") {
        io.to(room(n.team_id)).emit("team_edit_result", reply(0, {}));
        continue;
      }
      if (n.kind === "join_answer") {
        io.to(userRoom(n.user_id)).emit(n.accepted ? "team_accept_request_join_result" : "team_reject_request_join_result", reply(0, {}));
        continue;
      }
      const message = newMessage({ id: n.user_id, fullname: n.fullname }, n.request_type, n.msg || "");
      if (n.kind === "to_owner") {
        io.to(userRoom(n.owner_id)).emit("team_has_request_change_result", reply(0, message));
        continue;
      }
      store(n.team_id, message);
      // A member who left hears of it once, and nothing of the team after.
      if (n.request_type === 7) io.in(userRoom(n.user_id)).socketsLeave(room(n.team_id));
      io.to(room(n.team_id)).except(userRoom(n.user_id)).emit("team_chat_send_message_result", reply(0, message));
      io.to(userRoom(n.user_id)).emit("team_chat_send_message_result", reply(0, message));
    }
  } catch (e) {
    // The REST server may not be up yet; the next poll tries again.
  }
  setTimeout(pollNotices, 200);
}

// Demo teams may come with chat to read.
async function seed() {
  try {
    const seeds = await rest("relay_seed", {});
    for (const s of seeds) store(s.team_id, newMessage({ id: s.user_id, fullname: s.fullname }, CHAT, s.msg));
  } catch (e) {}
}

server.listen(options.port, "127.0.0.1", async () => {
  await seed();
  pollNotices();
  console.log("port " + server.address().port);
});
