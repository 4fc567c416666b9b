// The dialog's previews of the MP3 players and the clocks are drawn at build time from the
// players' own drawing code and looks (dialog/templates/previews). Each preview must show
// what its player shows: the player, played at the previews' moment and scaled down to the
// preview as the preview fits the stage, may differ from it only by the smoothing and type
// of two renderers; and the preview must lie nearer to its own player than to any other of
// its kind, so that a preview of another look, or one left from a look since changed, fails.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { catalogue } from './catalogue.mjs';
import { waitForSteadyPicture } from './harness.mjs';
import { decodePng } from './png.mjs';
import { rgbOf } from './pixels.mjs';
import { useSession } from './session.mjs';

const session = useSession();

const previews = process.env.VANTORELLE_PREVIEWS ??
  fileURLToPath(new URL('../../build/native/artwork/previews/', import.meta.url));

// The moment the clock previews show (Previews.moment), in the browser's zone (UTC).
const moment = Date.UTC(2026, 2, 1, 10, 9, 36);

// The two renderers smooth edges and set type differently (a glyph may fall a pixel
// aside); a look's colours differ by far more. Over the whole preview, the mean difference
// of a channel, out of 255 (found: at most 4; 10 and more from the nearest other look);
// over each square of 8 x 8 pixels, the difference of its mean colour in any channel
// (found: at most 9), which a changed colour of a part as large as the square exceeds.
const tolerance = { mean: 6, square: 16 };
const square = 8;

const kinds = [
  { name: 'clock', programs: ['Clock'], width: 50, height: 50 },
  { name: 'mp3player', programs: ['Mp3Player', 'StyledMp3Player'], width: 160, height: 40 },
];

const twoDigits = (n) => String(n).padStart(2, '0');

// The stage scaled to fit the preview, centred; outside the stage, its background. Each
// preview pixel is the mean of the stage pixels whose centres fall into it.
function scaled(stage, movie, width, height) {
  const scale = Math.min(width / movie.width, height / movie.height);
  const left = (movie.width - width / scale) / 2, top = (movie.height - height / scale) / 2;
  const ground = rgbOf(parseInt(movie.background.slice(1), 16));
  const pixels = [];
  for (let py = 0; py < height; py++)
    for (let px = 0; px < width; px++) {
      const sum = [0, 0, 0];
      let count = 0;
      for (let y = Math.ceil(top + py / scale - 0.5); y + 0.5 < top + (py + 1) / scale; y++)
        for (let x = Math.ceil(left + px / scale - 0.5); x + 0.5 < left + (px + 1) / scale; x++) {
          const inside = x >= 0 && y >= 0 && x < movie.width && y < movie.height;
          const rgb = inside ? stage.rgb(x, y) : ground;
          for (let c = 0; c < 3; c++) sum[c] += rgb[c];
          count++;
        }
      pixels.push(sum.map((s) => s / count));
    }
  return pixels;
}

function meanDifference(a, b) {
  let total = 0;
  for (let i = 0; i < a.length; i++)
    for (let c = 0; c < 3; c++) total += Math.abs(a[i][c] - b[i][c]);
  return total / (a.length * 3);
}

// The largest difference, in one channel, between the mean colours of a square of the
// two pictures.
function worstSquare(a, b, width, height) {
  let worst = 0;
  for (let top = 0; top < height; top += square)
    for (let left = 0; left < width; left += square) {
      const sum = [0, 0, 0];
      let count = 0;
      for (let y = top; y < Math.min(top + square, height); y++)
        for (let x = left; x < Math.min(left + square, width); x++, count++)
          for (let c = 0; c < 3; c++) sum[c] += a[y * width + x][c] - b[y * width + x][c];
      worst = Math.max(worst, ...sum.map((s) => Math.abs(s) / count));
    }
  return worst;
}

function readPreview(name, width, height) {
  const png = decodePng(readFileSync(`${previews}/${name}.png`));
  assert.equal(`${png.width} x ${png.height}`, `${width} x ${height}`, `${name}.png has the preview's size`);
  const pixels = [];
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) pixels.push(png.rgb(x, y));
  return pixels;
}

// What a player shows at the moment, once Ruffle has drawn it and it stands still.
async function shown(movie) {
  const played = await session.play(movie.file, { width: movie.width, height: movie.height, time: moment });
  const grey = [0x88, 0x88, 0x88];
  const drawn = (p) => p.rgb(movie.width / 2, movie.height / 2).some((c, i) => c !== grey[i]);
  return waitForSteadyPicture(played, drawn, { what: `${movie.file} drawn` });
}

for (const kind of kinds) {
  const movies = catalogue.filter((movie) => kind.programs.includes(movie.program));
  test(`every ${kind.name} preview shows its own player's look`, async () => {
    const players = new Map();
    for (const movie of movies) players.set(movie.look, scaled(await shown(movie), movie, kind.width, kind.height));
    for (const movie of movies) {
      const name = `${kind.name}${twoDigits(movie.look)}`;
      const preview = readPreview(name, kind.width, kind.height);
      const player = players.get(movie.look);
      const own = meanDifference(preview, player);
      assert.ok(own <= tolerance.mean, `${name}.png differs from ${movie.file} by ${own.toFixed(1)} on average`);
      const worst = worstSquare(preview, player, kind.width, kind.height);
      assert.ok(worst <= tolerance.square, `${name}.png differs from ${movie.file} by ${worst.toFixed(1)} in a square`);
      for (const [look, other] of players) {
        if (look === movie.look) continue;
        const difference = meanDifference(preview, other);
        assert.ok(own < difference,
                  `${name}.png is as near to look ${look} (${difference.toFixed(1)}) as to its own (${own.toFixed(1)})`);
      }
    }
  });
}
