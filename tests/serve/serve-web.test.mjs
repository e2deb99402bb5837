// scripts/serve-web against what a hostile or broken client sends over a raw
// socket: bad escapes, NULs, traversal however it is encoded, links out of the
// site, very long paths and headers, absolute URLs, unknown methods, requests
// that are not HTTP at all and clients that never finish their headers. Each
// gets its status, nothing outside the site is ever sent, and afterwards the
// server still serves the site.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const secret = 'NOT-PART-OF-THE-SITE';
// A page with each kind of inline code that the policy has to allow by hash,
// written with CRLF line ends and an entity, which the browser hashes as LF and
// as the character.
const inlineScript = "\nwindow.started = 'yes';\n";
const inlineStyle = '\nbody { margin: 0; }\n';
const handler = 'event.preventDefault(); void "menu"';
const crlf = (text) => text.replaceAll('\n', '\r\n');
const page = crlf(`<!doctype html>\n<style>${inlineStyle}</style>\n` +
  `<canvas oncontextmenu="${handler.replaceAll('"', '&quot;')}"></canvas>\n` +
  `<script>${inlineScript}</script>\n<script async src="game.js"></script>\n`);

// A site beside a secret file and folder, with links to them and within.
function makeSite() {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'wordslice-serve-'));
  const site = path.join(top, 'site');
  fs.mkdirSync(path.join(site, 'icons'), {recursive: true});
  fs.mkdirSync(path.join(top, 'private'));
  fs.writeFileSync(path.join(site, 'index.html'), page);
  fs.writeFileSync(path.join(site, 'icons', 'icon.svg'), '<svg/>');
  fs.writeFileSync(path.join(top, 'secret.txt'), secret);
  fs.writeFileSync(path.join(top, 'private', 'secret.txt'), secret);
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'link-out.txt'));
  fs.symlinkSync(path.join(top, 'private'), path.join(site, 'folder-out'));
  fs.symlinkSync('../../secret.txt', path.join(site, 'icons', 'relative-out.txt'));
  fs.symlinkSync('icons/icon.svg', path.join(site, 'link-in.svg'));
  execFileSync('mkfifo', [path.join(site, 'pipe.data')]);
  return top;
}

// scripts/serve-web on a free port of the loopback.
function startServer(site) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath,
                        [path.join(repo, 'scripts', 'serve-web'), '--port', '0',
                         '--until-stdin-closes', site],
                        {stdio: ['pipe', 'pipe', 'inherit']});
    let out = '';
    child.on('error', reject);
    child.on('exit', (code, signal) => {
      child.exited = `serve-web exited (${code ?? signal})`;
      reject(new Error(child.exited));
    });
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = /at http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (found) resolve({child, port: Number(found[1])});
    });
  });
}

let top;
let server;
const answers = [];
before(async () => {
  top = makeSite();
  server = await startServer(path.join(top, 'site'));
});
after(() => {
  server?.child.kill('SIGKILL');  // even a server stuck in a read goes
  if (top) fs.rmSync(top, {recursive: true, force: true});
});

// Sends `bytes` (a string or a list of chunks written `pause` ms apart) and
// reads until the server closes the connection.
function exchange(bytes, {pause = 0, timeout = 5000} = {}) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.port, '127.0.0.1');
    const received = [];
    const timer = setTimeout(() => {
      socket.destroy();
      reject(new Error(`no answer in ${timeout} ms to ${JSON.stringify(String(bytes).slice(0, 80))}`));
    }, timeout);
    socket.on('data', (chunk) => received.push(chunk));
    socket.on('error', () => {});  // a reset after the answer is the server letting go
    socket.on('close', () => {
      clearTimeout(timer);
      const raw = Buffer.concat(received).toString('latin1');
      answers.push(raw);
      const [head, ...body] = raw.split('\r\n\r\n');
      const [statusLine, ...lines] = head.split('\r\n');
      const headers = Object.fromEntries(lines.map((line) => {
        const colon = line.indexOf(':');
        return [line.slice(0, colon).toLowerCase(), line.slice(colon + 1).trim()];
      }));
      resolve({status: Number(/^HTTP\/1\.1 (\d{3}) /.exec(statusLine)?.[1]), headers,
               body: body.join('\r\n\r\n'), raw});
    });
    socket.on('connect', async () => {
      const chunks = Array.isArray(bytes) ? bytes : [bytes];
      for (const chunk of chunks) {
        if (socket.destroyed) return;
        socket.write(chunk);
        if (pause) await new Promise((done) => setTimeout(done, pause));
      }
    });
  });
}

const get = (target, method = 'GET') =>
  exchange(`${method} ${target} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n`);

describe('malformed and hostile requests get their status', {concurrency: true}, () => {
  const long = 'a'.repeat(5000);
  const cases = [
    // target, status
    ['/%00', 400],
    ['/index.html%00.txt', 400],
    ['/%zz', 400],
    ['/%', 400],
    ['/%C0%AE%C0%AE/secret.txt', 400],  // ".." as overlong UTF-8
    ['/%FF', 400],
    ['/../secret.txt', 400],
    ['/icons/../../secret.txt', 400],
    ['/%2e%2e/secret.txt', 400],
    ['/%2E%2E%2Fsecret.txt', 400],
    ['/.%2e/secret.txt', 400],
    ['/icons/..%2f..%2fsecret.txt', 400],
    ['/%252e%252e/secret.txt', 404],  // decoded once: a name with a "%" in it
    ['/..%5csecret.txt', 404],  // a backslash is part of a name here
    ['/link-out.txt', 403],
    ['/folder-out/secret.txt', 403],
    ['/icons/relative-out.txt', 403],
    ['/pipe.data', 404],
    ['/icons', 404],
    ['/missing.js', 404],
    [`/${long}`, 414],
    [`/${'b'.repeat(300)}`, 414],  // a name longer than the file system takes
    [`/index.html?${long}`, 414],
    [`/${'a/'.repeat(10000)}`, 431],  // past node's 16 KiB of request head
    ['http://evil.example/../secret.txt', 400],
    ['ftp://localhost/index.html', 400],
    ['index.html', 400],
    ['*', 400],
  ];
  for (const [target, status] of cases) {
    test(`GET ${target.length > 60 ? target.slice(0, 40) + '… (' + target.length + ')' : target}` +
         ` → ${status}`, async () => {
      const answer = await get(target);
      assert.equal(answer.status, status, answer.raw.slice(0, 300));
      assert.equal(answer.headers['x-content-type-options'], 'nosniff');
    });
  }

  test('an absolute URL serves the path of the site, whatever the host', async () => {
    for (const target of ['http://evil.example/index.html', 'HTTP://localhost', 'https://x?q']) {
      const answer = await get(target);
      assert.equal(answer.status, 200, target);
      assert.equal(answer.body, page, target);
    }
  });

  test('a link within the site is followed', async () => {
    const answer = await get('/link-in.svg');
    assert.equal(answer.status, 200);
    assert.equal(answer.body, '<svg/>');
    assert.equal(answer.headers['content-type'], 'image/svg+xml');
  });

  test('methods but GET and HEAD are refused with the two allowed', async () => {
    for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS', 'PATCH', 'CONNECT']) {
      const answer = await get('/index.html', method);
      assert.equal(answer.status, 405, method);
      assert.equal(answer.headers.allow, 'GET, HEAD', method);
    }
    assert.equal((await get('/index.html', 'BREW')).status, 400, 'a method HTTP does not know');
  });

  test('a request that is not HTTP, or is broken, gets 400 and a closed connection', async () => {
    const requests = {
      'a NUL in the path': 'GET /\0 HTTP/1.1\r\nHost: x\r\n\r\n',
      'a NUL in a header': 'GET / HTTP/1.1\r\nHost: x\r\nX: a\0b\r\n\r\n',
      'no Host': 'GET / HTTP/1.1\r\nConnection: close\r\n\r\n',
      'a space in the path': 'GET /a b HTTP/1.1\r\nHost: x\r\n\r\n',
      'a header without a colon': 'GET / HTTP/1.1\r\nHost: x\r\nbroken\r\n\r\n',
      'a TLS hello': '\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03',
      'words': 'hello there\r\n\r\n',
      'two lengths': 'GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab',
    };
    for (const [what, bytes] of Object.entries(requests)) {
      const answer = await exchange(bytes);
      assert.equal(answer.status, 400, what);
    }
  });

  test('a header past 16 KiB gets 431', async () => {
    const answer = await exchange(
      `GET / HTTP/1.1\r\nHost: x\r\nX-Long: ${'b'.repeat(20000)}\r\nConnection: close\r\n\r\n`);
    assert.equal(answer.status, 431);
  });

  test('a client sending its request a byte at a time is served, and others meanwhile', async () => {
    const request = 'GET /icons/icon.svg HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n';
    const slow = exchange([...request], {pause: 20});
    const quick = await get('/index.html');
    assert.equal(quick.status, 200, 'served while the slow client is still sending');
    const answer = await slow;
    assert.equal(answer.status, 200);
    assert.equal(answer.body, '<svg/>');
  });

  test('a client that never ends its headers is answered 408 and let go', async () => {
    const answer = await exchange(['GET / HTTP/1.1\r\n', 'Host: x\r\n', 'X-Slow: 1'],
                                  {pause: 100, timeout: 20000});
    assert.equal(answer.status, 408);
  });

  test('a client that connects and says nothing is answered 408 and let go', async () => {
    assert.equal((await exchange([], {timeout: 20000})).status, 408);
  });

  test('a request cut off in the middle leaves the server as it was', async () => {
    await new Promise((resolve) => {
      const socket = net.connect(server.port, '127.0.0.1', () => {
        socket.end('GET /index.html HTTP/1.1\r\nHost: x\r\nContent-Le');
      });
      socket.on('close', resolve).on('error', resolve).resume();
    });
  });
});

test('the server still answers a normal GET, and sent nothing from outside the site', async () => {
  assert.equal(server.child.exited, undefined);
  const answer = await get('/');
  assert.equal(answer.status, 200);
  assert.equal(answer.body, page);
  assert.ok(answers.length > 40);
  for (const raw of answers) assert.ok(!raw.includes(secret), raw.slice(0, 300));
});

describe('every response carries the security headers', () => {
  const hash = (code) => `'sha256-${crypto.createHash('sha256').update(code).digest('base64')}'`;
  const directives = (policy) => Object.fromEntries(policy.split(/\s*;\s*/).map((d) => {
    const [name, ...values] = d.split(/\s+/);
    return [name, values];
  }));

  test('the page allows its own inline code by hash and no other', async () => {
    const answer = await get('/');
    const policy = directives(answer.headers['content-security-policy']);
    assert.deepEqual(policy['script-src'].sort(),
                     ["'self'", "'wasm-unsafe-eval'", "'unsafe-hashes'", hash(inlineScript),
                      hash(handler)].sort());
    assert.deepEqual(policy['style-src'].sort(), ["'self'", hash(inlineStyle)].sort());
    assert.deepEqual(policy['frame-ancestors'], ["'self'"]);
    assert.deepEqual(policy['object-src'], ["'none'"]);
    assert.equal(answer.headers['referrer-policy'], 'no-referrer');
    assert.equal(answer.headers['x-content-type-options'], 'nosniff');
    assert.equal(answer.headers['content-length'], String(Buffer.byteLength(page)));
  });

  test('a file, a HEAD and a refusal carry them too', async () => {
    for (const [target, method, status] of [['/icons/icon.svg', 'GET', 200],
                                            ['/icons/icon.svg', 'HEAD', 200],
                                            ['/missing', 'GET', 404],
                                            ['/%00', 'GET', 400]]) {
      const answer = await get(target, method);
      assert.equal(answer.status, status, target);
      const policy = directives(answer.headers['content-security-policy']);
      assert.deepEqual(policy['script-src'], ["'self'", "'wasm-unsafe-eval'"], target);
      assert.deepEqual(policy['frame-ancestors'], ["'self'"], target);
      assert.equal(answer.headers['referrer-policy'], 'no-referrer', target);
      if (method === 'HEAD') assert.equal(answer.body, '', 'a HEAD has no body');
    }
  });
});
