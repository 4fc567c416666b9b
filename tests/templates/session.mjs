// What every test file of the built movies shares: a presentation folder with the movies
// and the user's files, a loopback server for it and one browser.
import { after, before } from 'node:test';
import { rm } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { makePresentation, names } from './fixtures.mjs';
import { launchBrowser, openStage, serve, waitForSteadyPicture } from './harness.mjs';
import { shows } from './pixels.mjs';

export const templates = process.env.VANTORELLE_TEMPLATES ??
  fileURLToPath(new URL('../../build/native/templates/', import.meta.url));

// Registers the hooks; the returned object is filled in before the first test runs.
export function useSession() {
  const session = { held: new Map() };
  before(async () => {
    session.folder = await makePresentation(templates);
    session.server = await serve(session.folder, { hold: (path) => session.held.get(path) });
    session.browser = await launchBrowser();
    session.stage = await openStage(session.browser, session.server.origin);
  });
  after(async () => {
    await session.stage?.close();
    await session.browser?.close();
    await session.server?.close();
    if (session.folder) await rm(session.folder, { recursive: true, force: true });
  });
  // Delays the answer for `path` (as the server sees it, decoded) until release() is called.
  session.hold = (path) => {
    let release;
    session.held.set(path, new Promise((done) => { release = done; }));
    return () => {
      session.held.delete(path);
      release();
    };
  };
  session.play = (movie, options) => session.stage.play(movie, options);
  session.requested = (path) => session.server.requests.includes(path);
  // What a player shows when it writes `text` (with the probe's other settings) at the
  // same place in the same type and colours; the probe fills the whole stage.
  session.written = async (settings, stage) => {
    const query = Object.entries(settings).map(([k, v]) => `${k}=${encodeURIComponent(String(v))}`).join('&');
    const movie = await session.play(`${names.probe}?${query}`, stage);
    // Its ground is drawn in the same frame as the text, and is never the page's grey.
    return waitForSteadyPicture(movie, (p) => !shows(p, 0, 0, 0x888888, { tolerance: 0 }),
                                { what: `the probe's "${settings.text}"` });
  };
  return session;
}
