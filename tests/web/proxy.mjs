// A proxy in front of the site's server that counts what crosses the network:
// the bytes the server sends and the requests the browser makes
// (`requests`: 'GET /path' each, in order), and the encodings it takes.
import net from 'node:net';

export async function countingProxy(target) {
  const {port} = new URL(target);
  const counted = {bytes: 0, requests: [], encodings: 'identity'};
  const sockets = new Set();
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(port), '127.0.0.1');
    sockets.add(client).add(upstream);
    // The browser sends only requests with no body: their lines are the count.
    let sent = '';
    client.on('data', (chunk) => {
      sent += chunk.toString('latin1');
      const lines = sent.split('\r\n');
      sent = lines.pop();
      for (const line of lines) {
        const request = /^([A-Z]+) (\S+) HTTP\/1\.[01]$/.exec(line);
        if (request) counted.requests.push(`${request[1]} ${request[2]}`);
        const encodings = /^accept-encoding: *(.*)$/i.exec(line);
        if (encodings) counted.encodings = encodings[1];
      }
    });
    client.pipe(upstream);
    upstream.on('data', (chunk) => {
      counted.bytes += chunk.length;
    });
    upstream.pipe(client);
    for (const end of [client, upstream]) {
      end.on('error', () => {
        client.destroy();
        upstream.destroy();
      });
    }
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  counted.url = `http://127.0.0.1:${proxy.address().port}/`;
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
