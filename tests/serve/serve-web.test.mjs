// scripts/serve-web against what a hostile or broken client sends over a raw
// socket: bad escapes, NULs, traversal however it is encoded, links out of the
// site, very long paths and headers, absolute URLs, unknown methods, requests
// that are not HTTP at all and clients that never finish their headers. Each
// gets its status, nothing outside the site is ever sent, and afterwards the
// server still serves the site. Then what a browser and a cache ask of it: the
// compressed copies by Accept-Encoding, validators and 304s, byte ranges.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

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
// A script with its compressed copies, as scripts/compress-site writes them.
const script = Buffer.from(Array.from({length: 60}, (_, i) => `let line${i} = ${i * i};\n`)
                            .join(''));
const copies = {br: zlib.brotliCompressSync(script), gzip: zlib.gzipSync(script)};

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
  // Compressed copies: current ones of the page and the script, one of the
  // icon that is a link out of the site, and one older than its file.
  const copy = (name, bytes, time) => {
    fs.writeFileSync(path.join(site, name), bytes);
    fs.utimesSync(path.join(site, name), time, time);
  };
  const time = new Date('2026-05-01T10:00:00Z');
  for (const [name, bytes] of [['game.js', script], ['index.html', page]]) {
    copy(name, bytes, time);
    copy(`${name}.br`, zlib.brotliCompressSync(bytes), time);
    copy(`${name}.gz`, zlib.gzipSync(bytes), time);
  }
  fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'icons', 'icon.svg.br'));
  copy('stale.js', script, time);
  copy('stale.js.gz', zlib.gzipSync('an earlier build'), new Date(time - 1000));
  fs.writeFileSync(path.join(site, 'empty.txt'), '');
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

const get = (target, method = 'GET', headers = {}) =>
  exchange(`${method} ${target} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n` +
           Object.entries(headers).map(([name, value]) => `${name}: ${value}\r\n`).join('') +
           '\r\n');
const bytesOf = (answer) => Buffer.from(answer.body, 'latin1');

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

describe('the compressed copies go to the clients that take them', {concurrency: true}, () => {
  const cases = [
    // Accept-Encoding (undefined: none sent), the encoding sent or the status
    [undefined, 'identity'],
    ['', 'identity'],
    ['identity', 'identity'],
    ['deflate', 'identity'],
    ['br', 'br'],
    ['BR', 'br'],
    ['gzip', 'gzip'],
    ['x-gzip', 'gzip'],
    ['gzip, deflate, br', 'br'],
    [' gzip ; q=1 , br ; q=0.9 ', 'gzip'],
    ['br;q=0.5, gzip', 'gzip'],
    ['br;q=0, gzip;q=0', 'identity'],
    ['br;q=2, gzip;q=0.5', 'gzip'],  // a q-value past 1 drops its entry
    ['*', 'br'],
    ['gzip;q=0.2, *;q=0.1', 'gzip'],
    ['*;q=0, gzip', 'gzip'],
    ['identity;q=0', 406],
    ['*;q=0', 406],
    ['br;q=0, gzip;q=0, identity;q=0', 406],
    ['*;q=0, identity', 'identity'],
  ];
  for (const [accepted, wanted] of cases) {
    test(`Accept-Encoding ${JSON.stringify(accepted)} → ${wanted}`, async () => {
      const answer = await get('/game.js', 'GET',
                               accepted === undefined ? {} : {'Accept-Encoding': accepted});
      assert.equal(answer.headers.vary, 'Accept-Encoding');
      if (typeof wanted === 'number') {
        assert.equal(answer.status, wanted);
        return;
      }
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-type'], 'text/javascript; charset=utf-8');
      assert.equal(answer.headers['content-encoding'], wanted === 'identity' ? undefined : wanted);
      const body = bytesOf(answer);
      assert.equal(answer.headers['content-length'], String(body.length));
      assert.deepEqual(body, wanted === 'identity' ? script : copies[wanted]);
    });
  }

  test('a compressed page brings the policy of the page it holds', async () => {
    const plain = await get('/');
    const compressed = await get('/', 'GET', {'Accept-Encoding': 'br'});
    assert.equal(compressed.headers['content-encoding'], 'br');
    assert.equal(zlib.brotliDecompressSync(bytesOf(compressed)).toString(), page);
    assert.equal(compressed.headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(compressed.headers['content-security-policy'],
                 plain.headers['content-security-policy']);
  });

  test('a copy older than its file, or a link out of the site, is not sent', async () => {
    const stale = await get('/stale.js', 'GET', {'Accept-Encoding': 'gzip'});
    assert.equal(stale.headers['content-encoding'], undefined);
    assert.deepEqual(bytesOf(stale), script);
    const linked = await get('/icons/icon.svg', 'GET', {'Accept-Encoding': 'br'});
    assert.equal(linked.headers['content-encoding'], undefined);
    assert.equal(linked.body, '<svg/>');
    assert.equal(linked.headers.vary, undefined, 'the file has no copy');
  });

  test('a copy asked for by its own name is a file like any other', async () => {
    for (const [target, type, bytes] of [['/game.js.br', 'application/octet-stream', copies.br],
                                         ['/game.js.gz', 'application/gzip', copies.gzip]]) {
      const answer = await get(target, 'GET', {'Accept-Encoding': 'br, gzip'});
      assert.equal(answer.status, 200, target);
      assert.equal(answer.headers['content-type'], type, target);
      assert.equal(answer.headers['content-encoding'], undefined, target);
      assert.equal(answer.headers.vary, undefined, target);
      assert.deepEqual(bytesOf(answer), bytes, target);
    }
    assert.equal((await get('/icons/icon.svg.br')).status, 403, 'a copy that links out');
  });
});

describe('validators make a client\'s copy current with a 304', {concurrency: true}, () => {
  const headersOf = async (encoding) =>
    (await get('/game.js', 'GET', encoding ? {'Accept-Encoding': encoding} : {})).headers;

  test('each variant has its own strong entity tag, and all are asked again', async () => {
    const variants = await Promise.all([undefined, 'br', 'gzip'].map(headersOf));
    const tags = variants.map((h) => h.etag);
    assert.equal(new Set(tags).size, 3, tags.join(' '));
    for (const headers of variants) {
      assert.match(headers.etag, /^"[^"]+"$/);
      assert.equal(headers['last-modified'], 'Fri, 01 May 2026 10:00:00 GMT');
      assert.equal(headers['cache-control'], 'no-cache');
    }
    assert.equal((await get('/')).headers['cache-control'], 'no-cache');
  });

  const cases = [
    // what the request holds (a function of the variant's tag), its status
    ['its tag', (tag) => ({'If-None-Match': tag}), 304],
    ['its tag as weak', (tag) => ({'If-None-Match': `W/${tag}`}), 304],
    ['its tag in a list', (tag) => ({'If-None-Match': `"other", ${tag}`}), 304],
    ['any tag', () => ({'If-None-Match': '*'}), 304],
    ['another tag', () => ({'If-None-Match': '"other"'}), 200],
    ['the br copy\'s tag, asking for gzip',
     (tag, tags) => ({'If-None-Match': tags.br, 'Accept-Encoding': 'gzip'}), 200],
    ['its date', () => ({'If-Modified-Since': 'Fri, 01 May 2026 10:00:00 GMT'}), 304],
    ['a later date', () => ({'If-Modified-Since': 'Sat, 02 May 2026 10:00:00 GMT'}), 304],
    ['an earlier date', () => ({'If-Modified-Since': 'Fri, 01 May 2026 09:59:59 GMT'}), 200],
    ['a date to come', () => ({'If-Modified-Since': 'Fri, 01 Jan 2100 00:00:00 GMT'}), 200],
    ['a date that is none', () => ({'If-Modified-Since': 'yesterday'}), 200],
    ['another tag with its date', () => ({'If-None-Match': '"other"',
                                          'If-Modified-Since': 'Fri, 01 May 2026 10:00:00 GMT'}),
     200],
  ];
  for (const [what, headers, status] of cases) {
    test(`a GET and a HEAD with ${what} → ${status}`, async () => {
      const tags = {identity: (await headersOf('br;q=0, gzip;q=0')).etag,
                    br: (await headersOf('br')).etag};
      for (const method of ['GET', 'HEAD']) {
        const answer = await get('/game.js', method, {'Accept-Encoding': 'identity',
                                                      ...headers(tags.identity, tags)});
        assert.equal(answer.status, status, method);
        if (status === 304) {
          assert.equal(answer.body, '', method);
          assert.equal(answer.headers.etag, tags.identity, method);
        } else if (method === 'GET') {
          assert.ok(answer.body.length > 0, method);
        }
      }
    });
  }
});

describe('a byte range is sent as asked, or the whole file as HTTP allows',
         {concurrency: true}, () => {
  const size = script.length;
  const cases = [
    // Range, the bytes sent (first and last; null: the whole file in a 200) or a status
    ['bytes=0-9', [0, 9]],
    ['bytes=10-', [10, size - 1]],
    ['bytes=-5', [size - 5, size - 1]],
    ['bytes=5-99999999999999999999', [5, size - 1]],
    ['bytes=-99999', [0, size - 1]],
    ['Bytes=3-3', [3, 3]],
    [`bytes=${size}-`, 416],
    ['bytes=-0', 416],
    ['bytes=0-1,4-5', null],  // several ranges: the whole file
    ['bytes=5-2', null],
    ['bytes=-', null],
    ['bytes=x-y', null],
    ['items=0-1', null],
  ];
  for (const [range, wanted] of cases) {
    test(`Range: ${range} → ${Array.isArray(wanted) ? wanted.join('-') : wanted ?? 200}`,
         async () => {
      const answer = await get('/game.js', 'GET', {Range: range});
      assert.equal(answer.headers['accept-ranges'], 'bytes');
      if (typeof wanted === 'number') {
        assert.equal(answer.status, wanted);
        assert.equal(answer.headers['content-range'], `bytes */${size}`);
      } else if (wanted === null) {
        assert.equal(answer.status, 200);
        assert.equal(answer.headers['content-range'], undefined);
        assert.deepEqual(bytesOf(answer), script);
      } else {
        const [first, last] = wanted;
        assert.equal(answer.status, 206);
        assert.equal(answer.headers['content-range'], `bytes ${first}-${last}/${size}`);
        assert.equal(answer.headers['content-length'], String(last - first + 1));
        assert.deepEqual(bytesOf(answer), script.subarray(first, last + 1));
      }
    });
  }

  test('a range of a compressed file is of the bytes sent', async () => {
    const answer = await get('/game.js', 'GET', {Range: 'bytes=-10', 'Accept-Encoding': 'br'});
    assert.equal(answer.status, 206);
    assert.equal(answer.headers['content-encoding'], 'br');
    const length = copies.br.length;
    assert.equal(answer.headers['content-range'], `bytes ${length - 10}-${length - 1}/${length}`);
    assert.deepEqual(bytesOf(answer), copies.br.subarray(length - 10));
  });

  test('If-Range lets the range apply only to the file it was sent for', async () => {
    const {etag, 'last-modified': modified} = (await get('/game.js')).headers;
    for (const [ifRange, status] of [[etag, 206], [modified, 206], [`W/${etag}`, 200],
                                     ['"other"', 200], ['Fri, 01 May 2026 09:00:00 GMT', 200]]) {
      const answer = await get('/game.js', 'GET', {Range: 'bytes=0-9', 'If-Range': ifRange});
      assert.equal(answer.status, status, ifRange);
      assert.equal(bytesOf(answer).length, status === 206 ? 10 : size, ifRange);
    }
  });

  test('a HEAD gets the whole file\'s headers, and an empty file no range', async () => {
    const head = await get('/game.js', 'HEAD', {Range: 'bytes=0-9'});
    assert.equal(head.status, 200, 'HTTP has ranges for GET alone');
    assert.equal(head.headers['content-length'], String(size));
    assert.equal(head.body, '');
    const empty = await get('/empty.txt', 'GET', {Range: 'bytes=0-'});
    assert.equal(empty.status, 416);
    assert.equal(empty.headers['content-range'], 'bytes */0');
  });
});

test('the README gives the policy that the page of the site gets', () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'wordslice-policy-'));
  try {
    fs.copyFileSync(path.join(repo, 'app', 'web', 'site', 'index.html'),
                    path.join(site, 'index.html'));
    const policy = execFileSync(process.execPath,
                                [path.join(repo, 'scripts', 'serve-web'), '--policy', site],
                                {encoding: 'utf8'}).trim();
    const readme = fs.readFileSync(path.join(repo, 'README.md'), 'utf8');
    assert.equal(/^\s*(default-src .*)$/m.exec(readme)?.[1], policy,
                 'the README\'s "Host the site" shows the policy of app/web/site/index.html');
  } finally {
    fs.rmSync(site, {recursive: true, force: true});
  }
});
