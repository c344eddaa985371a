// The Socket.IO peer of the socket client tests: a real socket.io server on a loopback port (printed as
// "port N" once listening). "echo" answers "echo_result" with the same arguments; "raw" writes one raw
// WebSocket message of a named kind, then emits "after"; "drop" cuts the link; "stats" answers how many
// connections were made. Pings run fast, so an unanswered ping ends the link within a second.
const http = require("http");
const { Server } = require("socket.io");

const io = new Server({ transports: ["websocket"], pingInterval: 200, pingTimeout: 600, maxHttpBufferSize: 4e6 });
let connections = 0;

const raw = {
  garbage: "zz",
  empty_text: "",
  unknown_socket_packet: "49",
  event_not_json: "42{bad",
  event_not_array: '42{"a":1}',
  event_empty: "42[]",
  event_name_number: "42[5]",
  other_namespace: '42/admin,["secret"]',
  binary_event: '451-["bin",{"_placeholder":true,"num":0}]',
  binary: Buffer.from([1, 2, 3, 4]),
  oversized: '42["big","' + "x".repeat(2 * 1024 * 1024) + '"]',
};

io.on("connection", (socket) => {
  connections += 1;
  socket.on("echo", (...args) => socket.emit("echo_result", ...args));
  socket.on("raw", (kind) => {
    socket.conn.transport.socket.send(raw[kind]);
    socket.emit("after", kind);
  });
  socket.on("drop", () => socket.conn.transport.socket.terminate());
  socket.on("stats", () => socket.emit("stats_result", { connections }));
});

const server = http.createServer();
io.attach(server);
server.listen(0, "127.0.0.1", () => console.log("port " + server.address().port));
