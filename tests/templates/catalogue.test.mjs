// Every built movie against the catalogue the build made it from, as Ruffle reads it
// and as the add-in's own reader (the tool's swf-info) reads it: the stage the add-in
// sizes its control by, the frame rate, one frame, the compressed form and the background.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { metadata } from './harness.mjs';
import { catalogue } from './catalogue.mjs';
import { runTool } from './tool.mjs';
import { templates, useSession } from './session.mjs';

const session = useSession();

test('the build made exactly the movies of the catalogue', async () => {
  const built = (await readdir(templates)).filter((name) => name.endsWith('.swf')).sort();
  assert.deepEqual(built, catalogue.map((c) => c.file).sort());
});

for (const c of catalogue) {
  test(`${c.file}: ${c.width} × ${c.height}, 12 frames per second, one frame, compressed`, async () => {
    const bytes = await readFile(join(templates, c.file));
    assert.equal(bytes.toString('latin1', 0, 3), 'CWS');
    const movie = await session.play(c.file, { width: c.width, height: c.height });
    const m = await metadata(movie.tab);
    assert.deepEqual(
      { width: m.width, height: m.height, frameRate: m.frameRate, numFrames: m.numFrames,
        version: m.swfVersion, as3: m.isActionScript3, background: m.backgroundColor?.toUpperCase() },
      { width: c.width, height: c.height, frameRate: 12, numFrames: 1, version: 9, as3: true,
        background: c.background });
    const header = JSON.parse(await runTool(['swf-info', '--json', join(templates, c.file)]));
    assert.deepEqual(
      { format: header.Format, width: header.Width, height: header.Height, frameRate: header.FrameRate,
        frames: header.FrameCount, version: header.Version },
      { format: 2, width: c.width, height: c.height, frameRate: 12, frames: 1, version: 9 }, 'as swf-info reads it');
  });
}
