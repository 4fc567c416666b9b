// What every test file of the built movies shares: a presentation folder with the movies
// and the user's files, a loopback server for it and one browser.
import { after, before } from 'node:test';
import { rm } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { makePresentation, names } from './fixtures.mjs';
import { launchBrowser, openStage, serve, waitForSteadyPicture } from './harness.mjs';
import { shows } from './pixels.mjs';

const english = 'en-US';

export const templates = process.env.VANTORELLE_TEMPLATES ??
  fileURLToPath(new URL('../../build/native/templates/', import.meta.url));

// Registers the hooks; the returned object is filled in before the first test runs.
export function useSession() {
  // One stage for each browser language asked for; English unless told otherwise.
  const session = { held: new Map(), stages: new Map() };
  const stageFor = (locale = english) => {
    if (!session.stages.has(locale))
      session.stages.set(locale, openStage(session.browser, session.server.origin, { locale }));
    return session.stages.get(locale);
  };
  before(async () => {
    session.folder = await makePresentation(templates);
    session.server = await serve(session.folder, { hold: (path) => session.held.get(path) });
    session.browser = await launchBrowser();
    await stageFor(english);
  });
  after(async () => {
    for (const stage of session.stages.values()) await (await stage.catch(() => null))?.close();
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
  // `options.locale`: the language of the browser that plays it (a BCP 47 tag).
  session.play = async (movie, options = {}) => (await stageFor(options.locale)).play(movie, options);
  session.requested = (path) => session.server.requests.includes(path);
  // What a player shows when it writes `text` (with the probe's other settings) at the
  // same place in the same type and colours, in the browser of `stage.locale`; the probe
  // fills the whole stage.
  session.written = async (settings, stage) => {
    const query = Object.entries(settings).map(([k, v]) => `${k}=${encodeURIComponent(String(v))}`).join('&');
    const movie = await session.play(`${names.probe}?${query}`, stage);
    // Its ground is drawn in the same frame as the text, and is never the page's grey.
    return waitForSteadyPicture(movie, (p) => !shows(p, 0, 0, 0x888888, { tolerance: 0 }),
                                { what: `the probe's "${settings.text}"` });
  };
  return session;
}
