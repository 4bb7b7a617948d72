// The browser tests' side of the line: serves the built app, and carries the page's serial bytes
// over a WebSocket to a virtual controller's pseudo-terminal, set to the speed the page set
// (test code only; nothing here ships).
import { createServer } from 'node:http';
import { readFileSync, existsSync, openSync, closeSync, writeSync, constants } from 'node:fs';
import { execFileSync, spawn } from 'node:child_process';
import { extname, join, normalize } from 'node:path';
import tty from 'node:tty';
import { WebSocketServer } from 'ws';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// A virtual controller on a pseudo-terminal; its device path comes on its first output line.
export async function startSim(simProgram, args = []) {
  const child = spawn(simProgram, args, { stdio: ['pipe', 'pipe', 'inherit'] });
  const path = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (data) => {
      out += data;
      const line = out.split('\n').find((l) => l.startsWith('/dev/'));
      if (line) resolve(line.trim());
    });
    child.on('exit', () => reject(new Error(`${simProgram} ended: ${out}`)));
  });
  return {
    path,
    command: (text) => child.stdin.write(`${text}\n`),
    stop: () => new Promise((resolve) => { child.once('exit', resolve); child.kill('SIGTERM'); }),
  };
}

// The line settings the desktop sets, at this speed.
function setSpeed(path, baud) {
  execFileSync('stty', ['-F', path, String(baud), 'raw', '-echo', '-ixon', '-ixoff', '-crtscts', 'clocal', 'cs8', '-cstopb', '-parenb']);
}

export async function startBridge({ site, devicePath }) {
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const name = url.pathname === '/' ? 'index.html' : normalize(decodeURIComponent(url.pathname)).replace(/^[/\\]+/, '');
    const file = join(site, name);
    if (!file.startsWith(site) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': kTypes[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache' });
    response.end(readFileSync(file));
  });
  const sockets = new WebSocketServer({ server, path: '/serial-bridge' });
  const state = { open: false, speeds: [], sent: [], received: [], socket: undefined };
  let fd = openSync(devicePath, constants.O_RDWR | constants.O_NOCTTY);
  const input = new tty.ReadStream(fd);
  input.on('data', (data) => {
    state.received.push({ at: Date.now(), bytes: data.length });
    if (state.open && state.socket) state.socket.send(data);
  });
  sockets.on('connection', (socket) => {
    state.socket = socket;
    socket.on('message', (data, binary) => {
      if (binary) {
        if (!state.open) return;
        state.sent.push({ at: Date.now(), bytes: [...data] });
        writeSync(fd, data);
        return;
      }
      const message = JSON.parse(String(data));
      if (message.open) {
        setSpeed(devicePath, message.open);
        state.speeds.push(message.open);
        state.open = true;
      } else if (message.close) {
        state.open = false;
      }
      socket.send(JSON.stringify({ done: true }));
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://localhost:${server.address().port}/`,
    state,
    // The adapter pulled: the page's port goes away.
    pull: () => state.socket?.send(JSON.stringify({ gone: true })),
    stop: async () => {
      for (const client of sockets.clients) client.terminate();
      await new Promise((resolve) => server.close(resolve));
      input.destroy();
      try { closeSync(fd); } catch { /* closed with the stream */ }
      fd = -1;
    },
  };
}
