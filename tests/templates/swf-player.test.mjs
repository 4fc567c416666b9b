// The SWF player fits the movie named by "file" into its 550 × 400 stage by the frame
// size given in "w" and "h", and shows a mark while the movie loads.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addinEscape, names } from './fixtures.mjs';
import { waitForPicture, waitForSteadyPicture } from './harness.mjs';
import { colourAt, countLike, countUnlike, shows } from './pixels.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const stage = { width: 550, height: 400 };
const red = 0xff0000, blue = 0x0000ff, black = 0x000000;
const mark = { left: 175, top: 160, right: 375, bottom: 240 };
const file = addinEscape(names.movie);

// The fixture movie is 800 × 600, red, with a blue 100 × 100 square at its top left.
const cases = [
  {
    name: 'an 800 × 600 movie is scaled by 2/3, at the top edge and centred across',
    query: '&w=800&h=600',
    // 533⅓ wide from x = 8⅓; the square is 66⅔ across.
    expected: [[4, 200, black], [546, 200, black], [12, 200, red], [538, 200, red], [275, 2, red],
               [275, 397, red], [12, 4, blue], [72, 63, blue], [80, 63, red], [72, 70, red]],
  },
  {
    name: 'without "w" and "h" the movie is taken as 550 × 400 and shown unscaled',
    query: '',
    expected: [[2, 200, red], [547, 200, red], [275, 397, red], [2, 2, blue], [97, 97, blue],
               [103, 97, red], [97, 103, red]],
  },
  {
    name: 'a tall frame size is fitted to the height and centred across, its sides masked',
    query: '&w=400&h=600',
    // 266⅔ wide from x = 141⅔; what the movie draws beyond its frame stays hidden.
    expected: [[138, 200, black], [412, 200, black], [145, 200, red], [405, 200, red], [145, 4, blue],
               [205, 63, blue], [212, 63, red]],
  },
];

for (const c of cases) {
  test(`SWF player: ${c.name}`, async () => {
    const movie = await session.play(`SWFPlayer.swf?file=${file}${c.query}`, stage);
    const [x, y, colour] = c.expected.at(-1);
    const shown = await waitForPicture(movie, (p) => shows(p, x, y, colour) && shows(p, 275, 200, red),
                                       { what: 'the movie' });
    for (const [x, y, colour] of c.expected)
      assert.ok(shows(shown, x, y, colour), `(${x}, ${y}) is ${colourAt(shown, x, y)}, not ${colour.toString(16)}`);
  });
}

test('SWF player: the mark shows while the movie loads and goes once it has loaded', async () => {
  const release = session.hold(`/${names.movie}`);
  let movie;
  try {
    movie = await session.play(`SWFPlayer.swf?file=${file}&w=800&h=600`, stage);
    // The dark grey plate of the mark, over the black stage.
    const loading = await waitForPicture(movie, (p) => countLike(p, mark, 0x313131, 12) > 2000,
                                         { what: 'the loading mark' });
    assert.ok(countLike(loading, mark, 0xffffff, 32) > 20, 'the mark has no light name on it');
    assert.equal(countUnlike(loading, { left: 0, top: 0, right: 120, bottom: 120 }, black, 16), 0,
                 'something besides the mark shows before the movie has come');
  } finally {
    release();
  }
  const loaded = await waitForPicture(movie, (p) => shows(p, 275, 200, red), { what: 'the movie' });
  assert.equal(countUnlike(loaded, { left: 150, top: 150, right: 400, bottom: 250 }, red, 40), 0,
               'the mark is still over the movie');
});

test('SWF player: a movie that cannot be read leaves the mark', async () => {
  const movie = await session.play('SWFPlayer.swf?file=missing.swf&w=800&h=600', stage);
  await waitForSteadyPicture(movie, (p) => countLike(p, mark, 0x313131, 12) > 2000, { what: 'the loading mark' });
});

for (const name of [names.movie, names.oddMovie]) {
  test(`SWF player: the file name "${name}" reaches the player intact`, async () => {
    const movie = await session.play(`SWFPlayer.swf?file=${addinEscape(name)}&w=800&h=600`, stage);
    await waitForPicture(movie, (p) => shows(p, 275, 200, red) && shows(p, 72, 63, blue), { what: 'the movie' });
    assert.ok(session.requested(`/${name}`), `requests: ${session.server.requests.join(', ')}`);
  });
}
