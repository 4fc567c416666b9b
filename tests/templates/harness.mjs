// Plays a SWF movie in Ruffle inside Debian's Chromium, served from a loopback HTTP
// server, so tests can look at what the movie shows.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { decodePng } from './png.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const ruffleFolder = join(here, 'node_modules', '@ruffle-rs', 'ruffle');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.htm': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.swf': 'application/x-shockwave-flash',
  '.xml': 'text/xml',
  '.txt': 'text/plain',
  '.jpg': 'image/jpeg',
  '.mp3': 'audio/mpeg',
  '.flv': 'video/x-flv',
};

// Ruffle draws device fonts (the players' texts) with a small built-in font of Latin
// letters only, or through the browser, which draws Chinese with the machine's fonts as
// Flash Player does. The tests read the browser's; VANTORELLE_DEVICE_FONTS=embedded
// shows what the built-in font makes of them.
const deviceFonts = process.env.VANTORELLE_DEVICE_FONTS ?? 'canvas';
if (!['canvas', 'embedded'].includes(deviceFonts))
  throw new Error(`VANTORELLE_DEVICE_FONTS: "${deviceFonts}" is neither "canvas" nor "embedded"`);

// The page that hosts the movies: `playMovie` puts a fresh player in place of the last
// one and loads the movie's address (with its query string), as the Flash control takes
// it from the slide, with the folder that the movie's own addresses start from (the
// control's Base, which the add-in sets to the presentation's folder, where the movie
// lies). A movie named in the page's own query is played at once.
const page = `<!doctype html>
<html><head><meta charset="utf-8"><style>html,body{margin:0;background:#888}</style>
<script src="/ruffle/ruffle.js"></script></head>
<body><div id="stage"></div>
<script>
  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = { autoplay: 'on', unmuteOverlay: 'hidden', splashScreen: false,
                                 letterbox: 'off', warnOnUnsupportedContent: false,
                                 allowScriptAccess: true, logLevel: 'warn',
                                 deviceFontRenderer: '${deviceFonts}' };
  window.playMovie = (url, width, height, base) => {
    document.getElementById('player')?.remove();
    const player = window.RufflePlayer.newest().createPlayer();
    player.id = 'player';
    player.style.width = width + 'px';
    player.style.height = height + 'px';
    document.getElementById('stage').appendChild(player);
    return player.ruffle().load(base ? { url, base } : { url }).then(() => 'ok', (e) => 'error: ' + e);
  };
  const params = new URLSearchParams(location.search);
  if (params.has('movie'))
    window.movieLoaded = window.playMovie(params.get('movie'), params.get('w'), params.get('h'));
</script></body></html>`;

function inside(root, path) {
  const full = normalize(join(root, path));
  return full === root || full.startsWith(root + sep) ? full : null;
}

// Serves `root` (the movie and its files) at "/", Ruffle at "/ruffle/" and the host page
// at "/play.html", on 127.0.0.1 only. `requests` lists the decoded paths asked for, so a
// test sees which file a movie wanted; `hold(path)` may return a promise that delays
// the answer, so a test sees what a movie shows while its file is still on the way.
export async function serve(root, { hold } = {}) {
  root = resolve(root);
  const requests = [];
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (request.method === 'GET') requests.push(path);
    await hold?.(path);
    let file = null;
    if (path === '/play.html') {
      response.writeHead(200, { 'content-type': types['.html'] });
      response.end(page);
      return;
    }
    if (path.startsWith('/ruffle/')) file = inside(ruffleFolder, path.slice('/ruffle/'.length));
    else file = inside(root, path.slice(1));
    try {
      if (!file || !(await stat(file)).isFile()) throw new Error('not found');
      const body = await readFile(file);
      // Every play must ask again, or a held file would come from the cache.
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream',
                                'cache-control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    close: () => {
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// The address that a movie address of the add-in (a name relative to the served root,
// with its query string) has in the browser. The add-in leaves spaces in it; a browser
// sends them escaped, and the escapes the add-in made ("%26" for "&") stay as they are.
export function movieUrl(origin, movie) {
  return new URL(movie, `${origin}/`).href;
}

async function checkExists(url, movie) {
  // Ruffle shows a missing movie as an error panel and never reports its header.
  const head = await fetch(url, { method: 'HEAD' });
  if (!head.ok) throw new Error(`${movie}: HTTP ${head.status}`);
}

// Larger than the largest stage, so that the mouse can wait outside the player.
const viewport = { width: 820, height: 620 };

// `locale`: the browser's language, as a viewer's browser may have another than English.
async function newTab(browser, { locale = 'en-US' } = {}) {
  // The clocks show local time: a fixed zone makes a fixed moment show the same everywhere.
  const context = await browser.newContext({ viewport, timezoneId: 'UTC', locale });
  return { context, tab: await context.newPage() };
}

// One tab that plays movie after movie: Ruffle starts once per tab, which takes seconds.
export async function openStage(browser, origin, { locale } = {}) {
  const { context, tab } = await newTab(browser, { locale });
  await tab.goto(`${origin}/play.html`);
  return {
    tab,
    // Plays `movie` (a movie address) in a player of width × height pixels, with the
    // browser's clock fixed at `time` when given; resolves once Ruffle has its header.
    // `verbatim` hands Ruffle the address as the add-in wrote it, with its non-ASCII
    // characters raw, instead of as the browser would write it.
    play: async (movie, { width = 800, height = 600, time, verbatim = false } = {}) => {
      const url = movieUrl(origin, movie);
      await checkExists(url, movie);
      const given = verbatim ? `${origin}/${movie}` : url;
      if (time) await tab.clock.setFixedTime(time);
      // A mouse left over the last movie would be over the new one, with the panel that
      // Ruffle opens then.
      await tab.mouse.move(viewport.width - 1, viewport.height - 1);
      const base = new URL('.', url).href;
      const loaded = await tab.evaluate(([u, w, h, b]) => window.playMovie(u, w, h, b), [given, width, height, base]);
      if (loaded !== 'ok') throw new Error(`${movie}: ${loaded}`);
      await tab.waitForFunction(() => document.getElementById('player').ruffle().metadata);
      return { tab, size: { width, height } };
    },
    close: () => context.close(),
  };
}

// Opens `movie` (a movie address) in a tab of its own, in a player of width × height
// pixels; resolves once Ruffle has the movie's header.
export async function play(browser, origin, movie, { width = 800, height = 600, time } = {}) {
  const url = movieUrl(origin, movie);
  await checkExists(url, movie);
  const { context, tab } = await newTab(browser);
  if (time) await tab.clock.setFixedTime(time);
  const query = new URLSearchParams({ movie: url, w: width, h: height });
  await tab.goto(`${origin}/play.html?${query}`);
  const loaded = await tab.evaluate(() => window.movieLoaded);
  if (loaded !== 'ok') throw new Error(`${movie}: ${loaded}`);
  await tab.waitForFunction(() => document.getElementById('player').ruffle().metadata);
  return { tab, size: { width, height }, close: () => context.close() };
}

// What the player shows now, as pixels of the movie's stage.
export async function picture(movie) {
  const shot = await movie.tab.screenshot({ clip: { x: 0, y: 0, ...movie.size }, animations: 'allow' });
  return decodePng(shot);
}

// Polls what the player shows until `test` accepts it; returns that picture.
export async function waitForPicture(movie, test, { timeout = 10000, what = 'the expected picture' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const shown = await picture(movie);
    if (test(shown)) return shown;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await movie.tab.waitForTimeout(50);
  }
}

// Waits until two pictures in a row agree and pass `test`: the movie has drawn what it
// was waiting for and is standing still.
export async function waitForSteadyPicture(movie, test, options) {
  let last = null;
  return waitForPicture(movie, (shown) => {
    const steady = last !== null && last.same(shown);
    last = shown;
    return steady && test(shown);
  }, options);
}

// Clicks the stage at (x, y). Without a graphics card Ruffle opens a panel about
// hardware acceleration when the mouse first comes over it, and that panel would take
// the click: it is closed first.
export async function click(movie, x, y) {
  await movie.tab.mouse.move(x, y);
  const panel = movie.tab.locator('#hardware-acceleration-modal');
  if (await panel.isVisible()) await panel.locator('.close-modal').click();
  await movie.tab.mouse.click(x, y);
}

// The header as Ruffle read it: width, height, frameRate, numFrames, swfVersion...
export function metadata(tab) {
  return tab.evaluate(() => {
    const m = document.getElementById('player').ruffle().metadata;
    return { width: m.width, height: m.height, frameRate: m.frameRate, numFrames: m.numFrames,
             swfVersion: m.swfVersion, isActionScript3: m.isActionScript3,
             backgroundColor: m.backgroundColor };
  });
}
