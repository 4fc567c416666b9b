// The album: the pictures of "images.xml" fitted into 770 × 540, the counter "n/total",
// stepping with Back and Forward, and advancing by itself only after Play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addinEscape, names } from './fixtures.mjs';
import { click, waitForPicture, waitForSteadyPicture } from './harness.mjs';
import { colourAt, countUnlike, sameIn, shows } from './pixels.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const stage = { width: 800, height: 600 };
const white = 0xffffff, red = 0xff0000, lime = 0x00ff00, blue = 0x0000ff;
const buttons = { play: [37, 575], pause: [69, 575], stop: [101, 575], back: [133, 575], forward: [165, 575] };
const counter = { left: 340, top: 562, right: 460, bottom: 588 };
const area = { left: 15, top: 10, right: 784, bottom: 549 };

// The address as the add-in writes it.
function address({ folder = 'Images001', trans = 3, interval = 3, ploop = 0, music = names.song } = {}) {
  return `Album.swf?folder=${folder}&music=${addinEscape(music)}&trans=${trans}` +
         `&interval=${interval}&ploop=${ploop}&mloop=0`;
}

// The counter as the album writes it: white bold 16 px type centred on the control bar,
// in the browser of `locale`.
const writtenCounter = (text, locale) =>
  session.written({ text, x: 400, y: 575, size: 16, bold: 1, colour: 0xffffff, background: 0x2b2b2b },
                  { ...stage, locale });

const showing = (colour) => (p) => shows(p, 400, 280, colour);

async function press(movie, button, colour) {
  await click(movie, ...buttons[button]);
  return waitForSteadyPicture(movie, showing(colour), { what: `the picture after ${button}` });
}

// Pic1 is 400 × 300 and Pic3 320 × 240: 720 × 540 from x = 40; Pic2 is 300 × 400:
// 405 × 540 from x = 197.5.
const landscape = { inside: [[43, 280], [757, 280], [400, 12], [400, 547]], outside: [[36, 280], [764, 280]] };
const portrait = { inside: [[201, 280], [599, 280], [400, 12], [400, 547]], outside: [[193, 280], [607, 280]] };

function assertPlaced(shown, colour, { inside, outside }) {
  for (const [x, y] of inside)
    assert.ok(shows(shown, x, y, colour), `(${x}, ${y}) is ${colourAt(shown, x, y)}, not the picture`);
  for (const [x, y] of outside)
    assert.ok(shows(shown, x, y, white, { tolerance: 8 }), `the picture reaches (${x}, ${y})`);
}

test('Album: each picture fitted into the area; Forward and Back step round the three with the counter', async () => {
  const movie = await session.play(address(), stage);
  const first = await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
  assertPlaced(first, red, landscape);
  const second = await press(movie, 'forward', lime);
  assertPlaced(second, lime, portrait);
  const third = await press(movie, 'forward', blue);
  assertPlaced(third, blue, landscape);
  assert.ok(!sameIn(first, second, counter) && !sameIn(second, third, counter) && !sameIn(first, third, counter),
            'the counter does not tell the three pictures apart');
  // After the third comes the first again, with the same counter: there are three.
  const again = await press(movie, 'forward', red);
  assert.ok(sameIn(first, again, counter), 'the counter differs on the first picture\'s second showing');
  const back = await press(movie, 'back', blue);
  assert.ok(sameIn(third, back, counter), 'Back from the first does not show the third picture\'s counter');
  assert.ok(session.requested(`/Images001/${names.song}`), `the album did not ask for "${names.song}"`);
  // Last, as the probe takes the album's place.
  for (const [shown, text] of [[first, '1/3'], [second, '2/3'], [third, '3/3']])
    assert.ok(sameIn(shown, await writtenCounter(text), counter), `the counter does not read "${text}"`);
});

test('Album: in a browser whose language is Chinese, the counter reads "1/3" and "2/3" all the same', async () => {
  const locale = 'zh-CN';
  const movie = await session.play(address(), { ...stage, locale });
  const first = await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
  const second = await press(movie, 'forward', lime);
  // Last, as the probe takes the album's place.
  for (const [shown, text] of [[first, '1/3'], [second, '2/3']])
    assert.ok(sameIn(shown, await writtenCounter(text, locale), counter), `the counter does not read "${text}"`);
});

test('Album: after Play the pictures advance every interval, the counter with them', async () => {
  const movie = await session.play(address({ trans: 3, interval: 3 }), stage);
  const first = await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
  // The counters of the second and third pictures, stepped to while standing still.
  const second = await press(movie, 'forward', lime);
  const third = await press(movie, 'forward', blue);
  await press(movie, 'forward', red);
  const pressed = Date.now();
  await click(movie, ...buttons.play);
  // Stepping is for a show that stands still: this Forward changes nothing.
  await click(movie, ...buttons.forward);
  await waitForPicture(movie, (p) => showing(lime)(p) && sameIn(second, p, counter),
                       { what: 'the second picture and its counter', timeout: 10000 });
  const seconds = (Date.now() - pressed) / 1000;
  assert.ok(seconds > 2.5, `the second picture came ${seconds} s after Play, before the interval of 3 s`);
  await waitForPicture(movie, (p) => showing(blue)(p) && sameIn(third, p, counter),
                       { what: 'the third picture and its counter', timeout: 10000 });
  // Stop goes back to the first picture.
  await click(movie, ...buttons.stop);
  await waitForPicture(movie, (p) => showing(red)(p) && sameIn(first, p, counter),
                       { what: 'the first picture after Stop' });
});

test('Album: Pause holds the show on its picture, Play goes on from there', async () => {
  const movie = await session.play(address({ trans: 3, interval: 2 }), stage);
  await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
  await click(movie, ...buttons.play);
  await waitForPicture(movie, showing(lime), { what: 'the second picture', timeout: 10000 });
  await click(movie, ...buttons.pause);
  const paused = await waitForSteadyPicture(movie, showing(lime));
  await movie.tab.waitForTimeout(3000);
  const later = await waitForSteadyPicture(movie, () => true);
  assert.ok(showing(lime)(later) && sameIn(paused, later, counter), 'the show went on while paused');
  await click(movie, ...buttons.play);
  await waitForPicture(movie, showing(blue), { what: 'the third picture', timeout: 10000 });
});

test('Album: with "ploop" the show starts again at the first picture after the last', async () => {
  const movie = await session.play(address({ trans: 3, interval: 2, ploop: 1 }), stage);
  const first = await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
  await click(movie, ...buttons.play);
  await waitForPicture(movie, showing(blue), { what: 'the last picture', timeout: 10000 });
  await waitForPicture(movie, (p) => showing(red)(p) && sameIn(first, p, counter),
                       { what: 'the first picture again', timeout: 10000 });
});

// Each transition shows the old and the new picture together, or blended, on the way, and
// ends with the new picture whole, in its place, and the old one gone.
const grid = [];
for (let x = 44; x < 760; x += 40) for (let y = 14; y < 550; y += 40) grid.push([x, y]);
const transitions = [
  { trans: 1, name: 'blinds' }, { trans: 2, name: 'zoom' }, { trans: 3, name: 'iris' },
  { trans: 4, name: 'pixel dissolve' }, { trans: 5, name: 'squeeze' }, { trans: 6, name: 'wipe' },
  { trans: 7, name: 'fade' }, { trans: 0, name: 'a random one' },
  { trans: 0, name: 'a random one, in an album without music', music: '' },
];
for (const t of transitions) {
  test(`Album: "trans=${t.trans}" (${t.name}) brings the next picture in step by step, ending whole`, async () => {
    const movie = await session.play(address({ folder: 'Images003', trans: t.trans, interval: 2, music: t.music }), stage);
    await waitForSteadyPicture(movie, showing(red), { what: 'the first picture' });
    await click(movie, ...buttons.play);
    const placed = (p) => portrait.inside.every(([x, y]) => shows(p, x, y, lime)) &&
                          portrait.outside.every(([x, y]) => shows(p, x, y, white, { tolerance: 8 }));
    const allRed = (p) => grid.every(([x, y]) => shows(p, x, y, red));
    await waitForPicture(movie, (p) => !allRed(p) && !placed(p), { what: 'the pictures half-way', timeout: 8000 });
    const second = await waitForPicture(movie, placed, { what: 'the second picture, whole', timeout: 12000 });
    assertPlaced(second, lime, portrait);
  });
}

test('Album: a picture list without entries shows no picture and does not advance', async () => {
  const movie = await session.play(address({ folder: 'Images002', interval: 2 }), stage);
  const empty = await waitForSteadyPicture(movie, (p) => countUnlike(p, counter, white) > 0, { what: 'the album' });
  assert.ok(session.requested('/Images002/images.xml'));
  assert.equal(countUnlike(empty, area, white, 8), 0, 'something shows in the picture area');
  await click(movie, ...buttons.play);
  await movie.tab.waitForTimeout(2500);
  const later = await waitForSteadyPicture(movie, () => true);
  assert.equal(countUnlike(later, area, white, 8), 0, 'something shows in the picture area after Play');
  assert.ok(sameIn(empty, later, counter), 'the counter changed after Play');
  assert.ok(sameIn(empty, await writtenCounter('0/0'), counter), 'the counter of an empty album does not read "0/0"');
});
