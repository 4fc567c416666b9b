// Plays a SWF movie in Ruffle inside Debian's Chromium, served from a loopback HTTP
// server, so tests can look at what the movie shows.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = fileURLToPath(new URL('.', import.meta.url));
const ruffleFolder = join(here, 'node_modules', '@ruffle-rs', 'ruffle');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.swf': 'application/x-shockwave-flash',
  '.xml': 'text/xml',
  '.txt': 'text/plain',
  '.jpg': 'image/jpeg',
  '.mp3': 'audio/mpeg',
  '.flv': 'video/x-flv',
};

// The page that hosts one movie: the movie's address (with its query string) comes in
// the page's own query, as the Flash control takes it from the slide.
const page = `<!doctype html>
<html><head><meta charset="utf-8"><style>html,body{margin:0;background:#888}</style>
<script src="/ruffle/ruffle.js"></script></head>
<body><div id="stage"></div>
<script>
  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = { autoplay: 'on', unmuteOverlay: 'hidden', splashScreen: false,
                                 letterbox: 'off', warnOnUnsupportedContent: false,
                                 allowScriptAccess: true, logLevel: 'warn' };
  const params = new URLSearchParams(location.search);
  const player = window.RufflePlayer.newest().createPlayer();
  player.id = 'player';
  player.style.width = params.get('w') + 'px';
  player.style.height = params.get('h') + 'px';
  document.getElementById('stage').appendChild(player);
  window.movieLoaded = player.ruffle().load({ url: params.get('movie') }).then(
      () => 'ok', (e) => 'error: ' + e);
</script></body></html>`;

function inside(root, path) {
  const full = normalize(join(root, path));
  return full === root || full.startsWith(root + sep) ? full : null;
}

// Serves `root` (the movie and its files) at "/", Ruffle at "/ruffle/" and the host page
// at "/play.html", on 127.0.0.1 only.
export async function serve(root) {
  root = resolve(root);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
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
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  return { origin: `http://127.0.0.1:${port}`, close: () => new Promise((done) => server.close(done)) };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens `movie` (a path relative to the served root, with its query string) in a
// player of width × height pixels; resolves once Ruffle has the movie's header.
export async function play(browser, origin, movie, { width, height, time } = {}) {
  // Ruffle shows a missing movie as an error panel and never reports its header.
  const head = await fetch(`${origin}/${movie}`, { method: 'HEAD' });
  if (!head.ok) throw new Error(`${movie}: HTTP ${head.status}`);
  const context = await browser.newContext({ viewport: { width: width ?? 800, height: height ?? 600 } });
  const tab = await context.newPage();
  if (time) await tab.clock.setFixedTime(time);
  const query = new URLSearchParams({ movie: `${origin}/${movie}`, w: width ?? 800, h: height ?? 600 });
  await tab.goto(`${origin}/play.html?${query}`);
  const loaded = await tab.evaluate(() => window.movieLoaded);
  if (loaded !== 'ok') throw new Error(`${movie}: ${loaded}`);
  await tab.waitForFunction(() => document.getElementById('player').ruffle().metadata);
  return { tab, close: () => context.close() };
}

// The header as Ruffle read it: width, height, frameRate, numFrames, swfVersion...
export function metadata(tab) {
  return tab.evaluate(() => {
    const m = document.getElementById('player').ruffle().metadata;
    return { width: m.width, height: m.height, frameRate: m.frameRate, numFrames: m.numFrames,
             swfVersion: m.swfVersion, isActionScript3: m.isActionScript3 };
  });
}
