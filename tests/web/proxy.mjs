// A proxy in front of the site's server that counts what crosses the network:
// the bytes the server sends and the requests the browser makes
// (`requests`: 'GET /path' each, in order), and the encodings it takes.
// `hold(path)` keeps the requests for that path from the server until
// `release()`, as a slow network would (the browser sends a connection's
// requests one after another, so only that connection waits).
//
// With `link` ({bytesPerSecond, roundTripMs}) every connection shares one
// slow link, as a phone's page and service worker do: what the server sends
// goes through it in turn, in pieces of 16 KiB, at that rate, and each way
// takes half the round trip; `bytes` counts what has come through. `fast()`
// takes the limits away.
import net from 'node:net';

export async function countingProxy(target, {link = null} = {}) {
  const {port} = new URL(target);
  const counted = {bytes: 0, requests: [], encodings: 'identity'};
  let limits = link;
  let linkFree = 0;  // when the link has sent what it was given so far
  let lastAt = 0;    // when the last of it reaches the browser
  const later = (ms, act) => (ms > 0 ? setTimeout(act, ms) : act());
  // A piece of the server's answer through the link: its time on the wire,
  // after what went before, and half the round trip.
  // (Once the limits are gone, what was sent through them still comes first.)
  const down = (client, chunk) => {
    const through = (piece) => () => {
      counted.bytes += piece.length;
      if (!client.destroyed) client.write(piece);
    };
    if (!limits) {
      later(lastAt - performance.now(), through(chunk));
      return;
    }
    for (let at = 0; at < chunk.length; at += 16384) {
      const piece = chunk.subarray(at, at + 16384);
      const now = performance.now();
      linkFree = Math.max(linkFree, now) + (piece.length / limits.bytesPerSecond) * 1000;
      lastAt = linkFree + limits.roundTripMs / 2;
      later(lastAt - now, through(piece));
    }
  };
  const up = (upstream, chunk) => later(limits ? limits.roundTripMs / 2 : 0,
                                        () => upstream.destroyed || upstream.write(chunk));
  const sockets = new Set();
  let held = null;
  const waiting = new Set();  // the connections' sends, once released
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(port), '127.0.0.1');
    sockets.add(client).add(upstream);
    // The browser sends only requests with no body: their lines are the count.
    let sent = '';
    let queue = null;  // what this connection sends while its request is held
    client.on('data', (chunk) => {
      sent += chunk.toString('latin1');
      const lines = sent.split('\r\n');
      sent = lines.pop();
      for (const line of lines) {
        const request = /^([A-Z]+) (\S+) HTTP\/1\.[01]$/.exec(line);
        if (request) counted.requests.push(`${request[1]} ${request[2]}`);
        if (request && held && request[2] === held && !queue) {
          queue = [];
          const send = () => {
            waiting.delete(send);
            for (const c of queue) up(upstream, c);
            queue = null;
          };
          waiting.add(send);
        }
        const encodings = /^accept-encoding: *(.*)$/i.exec(line);
        if (encodings) counted.encodings = encodings[1];
      }
      if (queue) queue.push(chunk);
      else up(upstream, chunk);
    });
    client.on('end', () => upstream.end());
    upstream.on('data', (chunk) => down(client, chunk));
    upstream.on('end', () => later(lastAt - performance.now(), () => client.end()));
    for (const end of [client, upstream]) {
      end.on('error', () => {
        client.destroy();
        upstream.destroy();
      });
    }
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  counted.url = `http://127.0.0.1:${proxy.address().port}/`;
  counted.fast = () => { limits = null; };
  counted.hold = (path) => { held = path; };
  counted.release = () => {
    held = null;
    for (const send of [...waiting]) send();
  };
  counted.reset = () => {
    counted.bytes = 0;
    counted.requests = [];
  };
  counted.close = () => {
    proxy.close();
    for (const socket of sockets) socket.destroy();
  };
  return counted;
}
