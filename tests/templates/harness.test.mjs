// The harness itself, on real movies made elsewhere: Ruffle must read their headers as
// the add-in's own reader does.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { launchBrowser, metadata, play, serve } from './harness.mjs';

const samples = fileURLToPath(new URL('../data/swf/', import.meta.url));
let server, browser;

before(async () => {
  server = await serve(samples);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const cases = [
  { file: 'swfobject__swfobject_test.swf', width: 300, height: 120, frameRate: 12, as3: false },
  { file: 'jPlayer__dist_jplayer_jquery.jplayer.swf', width: 500, height: 375, frameRate: 24, as3: true },
];

for (const c of cases) {
  test(`Ruffle reads the header of ${c.file}`, async () => {
    const movie = await play(browser, server.origin, c.file, { width: c.width, height: c.height });
    try {
      const m = await metadata(movie.tab);
      assert.equal(m.width, c.width);
      assert.equal(m.height, c.height);
      assert.equal(m.frameRate, c.frameRate);
      assert.equal(m.isActionScript3, c.as3);
    } finally {
      await movie.close();
    }
  });
}

test('a movie that is not there is an error, not a hang', async () => {
  await assert.rejects(play(browser, server.origin, 'missing.swf'));
});
