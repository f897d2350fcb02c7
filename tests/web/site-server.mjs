// A stand-in for our web site on 127.0.0.1, for the browser test: https with a certificate
// made for the occasion (openssl), reached under the site's own name, which chromium maps to
// this server (--host-resolver-rules; --ignore-certificate-errors takes the certificate). So
// the page runs with its shipped settings (https only) and fetches its catalogue from the
// address it always uses, with the browser's own fetch, CORS and all.
//
// It serves the catalogue (/moreapps/moreApps.json) in the format the desktop reads, as the
// test's `catalogue` mode says:
//   good       the catalogue: six records, two of them with addresses the game refuses
//   garbage    not JSON
//   oversized  valid JSON past the game's 256 KB
//   no-cors    the good catalogue without the header that lets another origin read it
//   slow       never answered (the page must stay usable; `slowClosed` tells when the
//              page let the request go)
// its pictures (/moreapps/pictures/...: a red and a blue PNG, one that is not a picture, one
// whose header claims 4096 x 4096 pixels; blue.png comes `pictureDelayMs` late), and a small
// page for every other address (the pages the game opens in a new tab).
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import {claimedPng, solidPng} from './pixels.mjs';

export const SITE_HOST = 'www.wheelwise-game.example';
export const SITE = `https://${SITE_HOST}`;
export const RED = [230, 40, 40];
export const BLUE = [40, 90, 230];

const picture = (name) => `${SITE}/moreapps/pictures/${name}`;
const record = (id, image, store = `${SITE}/store/${id}`, trailer = `${SITE}/trailer/${id}`) =>
  ({appID: id, imageURL: picture(image), androidStorePageURL: store, trailerURL: trailer, title: `the app ${id}`});

// The records in the file's order; `shown` are those the panel must show, in its order.
export const RECORDS = [
  record('red-app', 'red.png'),
  record('script-store', 'red.png', 'javascript:alert(1)'),
  record('not-a-picture', 'garbage.png'),
  record('plain-http-trailer', 'red.png', undefined, `http://${SITE_HOST}/trailer/plain-http-trailer`),
  record('picture-bomb', 'bomb.png'),
  record('late-blue', 'blue.png'),
];
export const SHOWN = ['red-app', 'not-a-picture', 'picture-bomb', 'late-blue'];
export const REFUSED = RECORDS.filter((r) => !SHOWN.includes(r.appID));
const catalogue = JSON.stringify({
  otherapp: [record('someone-else', 'red.png')],
  wheelwise: RECORDS,
});

export class SiteServer {
  constructor(dir) {
    const key = path.join(dir, 'site-key.pem'), cert = path.join(dir, 'site-cert.pem');
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
                             '-keyout', key, '-out', cert, '-days', '2', '-subj', `/CN=${SITE_HOST}`,
                             '-addext', `subjectAltName=DNS:${SITE_HOST}`], {stdio: 'ignore'});
    this.catalogue = 'good';
    this.pictureDelayMs = 0;
    this.requests = [];  // [path, catalogue mode] of every request, in order
    this.slowClosed = false;
    this.pictures = {'red.png': solidPng(64, 64, RED), 'blue.png': solidPng(64, 64, BLUE),
                     'garbage.png': Buffer.from('this is not a picture at all'), 'bomb.png': claimedPng(4096, 4096)};
    this.server = https.createServer({key: fs.readFileSync(key), cert: fs.readFileSync(cert)}, (q, s) => this.answer(q, s));
    this.timers = new Set();
  }

  async listen() {
    await new Promise((r) => this.server.listen(0, '127.0.0.1', r));
    return this.server.address().port;
  }

  close() {
    for (const t of this.timers) clearTimeout(t);
    this.server.closeAllConnections();
    this.server.close();
  }

  count(p) {
    return this.requests.filter(([q]) => q === p).length;
  }

  answer(req, res) {
    const p = new URL(req.url, SITE).pathname;
    this.requests.push([p, this.catalogue]);
    const cors = {'Access-Control-Allow-Origin': '*'};
    const send = (status, type, body, headers = cors) => {
      res.writeHead(status, {'Content-Type': type, 'Content-Length': Buffer.byteLength(body), ...headers});
      res.end(body);
    };
    if (req.method === 'OPTIONS') return send(204, 'text/plain', '', {...cors, 'Access-Control-Allow-Headers': '*'});
    if (p === '/moreapps/moreApps.json') {
      switch (this.catalogue) {
        case 'good': return send(200, 'application/json', catalogue);
        case 'garbage': return send(200, 'application/json', '{"wheelwise": [{"appID": "half a record');
        case 'oversized': return send(200, 'application/json',
                                      JSON.stringify({wheelwise: [], padding: 'x'.repeat(300 * 1024)}));
        case 'no-cors': return send(200, 'application/json', catalogue, {});
        case 'slow':
          this.slowClosed = false;
          res.on('close', () => { this.slowClosed = true; });
          return;  // never answered
      }
    }
    if (p.startsWith('/moreapps/pictures/')) {
      const body = this.pictures[p.slice('/moreapps/pictures/'.length)];
      if (!body) return send(404, 'text/plain', 'no such picture');
      const delay = p.endsWith('/blue.png') ? this.pictureDelayMs : 0;
      const t = setTimeout(() => { this.timers.delete(t); send(200, 'image/png', body); }, delay);
      this.timers.add(t);
      res.on('close', () => clearTimeout(t));
      return;
    }
    send(200, 'text/html', `<!DOCTYPE html><title>${p}</title><p>A page of our web site: ${p}</p>`);
  }
}
