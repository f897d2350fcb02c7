// Small PNG helpers for the browser test, with node's own zlib: a picture of one colour for
// the catalogue's server to send, a header that claims a size the game refuses, and the
// colour of a one-pixel screenshot (to see what the page drew at a point).
import zlib from 'node:zlib';

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}
function header(width, height) {
  const h = Buffer.alloc(13);
  h.writeUInt32BE(width, 0);
  h.writeUInt32BE(height, 4);
  h[8] = 8;  // bits per channel
  h[9] = 2;  // RGB
  return h;
}
const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// A PNG of width x height pixels, all of colour [r, g, b].
export function solidPng(width, height, [r, g, b]) {
  const row = Buffer.alloc(1 + 3 * width);
  for (let x = 0; x < width; ++x) row.set([r, g, b], 1 + 3 * x);
  const raw = Buffer.concat(Array.from({length: height}, () => row));
  return Buffer.concat([signature, chunk('IHDR', header(width, height)), chunk('IDAT', zlib.deflateSync(raw)),
                        chunk('IEND', Buffer.alloc(0))]);
}

// A PNG whose header claims width x height pixels over a few bytes of data: what a picture
// bomb looks like before it is decoded.
export function claimedPng(width, height) {
  return Buffer.concat([signature, chunk('IHDR', header(width, height)),
                        chunk('IDAT', zlib.deflateSync(Buffer.alloc(64))), chunk('IEND', Buffer.alloc(0))]);
}

// The [r, g, b] of a PNG of one pixel (a screenshot clipped to one point). With a single
// pixel and no row above it, every PNG filter leaves the bytes as they are.
export function onePixel(png) {
  let at = 8, type = 0, idat = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const name = png.toString('ascii', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (name === 'IHDR') type = data[9];
    if (name === 'IDAT') idat.push(data);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  if (type !== 2 && type !== 6) throw new Error(`a screenshot PNG of colour type ${type}`);
  return [raw[1], raw[2], raw[3]];
}
