// The scrolling text: the dialog's UTF-8 file with its mark and CR LF line ends, in the
// chosen type, with a scroll bar only when the text is taller than the stage.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { addinEscape, chineseLost, dialogText, names } from './fixtures.mjs';
import { click, waitForSteadyPicture } from './harness.mjs';
import { countLike, countUnlike, sameIn } from './pixels.mjs';
import { prepareScrollingText } from './prepared.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const stage = { width: 700, height: 400 };
const white = 0xffffff;
const bar = { left: 676, top: 8, right: 691, bottom: 391 };
const firstLines = { left: 8, top: 8, right: 660, bottom: 120 };

// The address as the add-in writes it: the font name with its spaces, "&" escaped.
function address(file, { size = 18, colour = 0, bold = 0 } = {}) {
  return `Scrolling.swf?file=${addinEscape(file)}&Font=Times New Roman&Bold=${bold}&Italic=0` +
         `&Size=${size}&Leading=5&TextColor=${colour}`;
}

async function shown(file, options) {
  const movie = await session.play(address(file, options), stage);
  return waitForSteadyPicture(movie, (p) => countUnlike(p, firstLines, white) > 50, { what: `the text of ${file}` });
}

test('Scrolling text: one line shows without a scroll bar', async () => {
  const text = await shown(names.oneLine);
  assert.equal(countUnlike(text, bar, white, 0), 0, 'something is drawn where the scroll bar would be');
  assert.ok(session.requested(`/${names.oneLine}`), `the player did not ask for "${names.oneLine}"`);
});

test('Scrolling text: a text taller than the stage gets a scroll bar with its arrows', async () => {
  const text = await shown(names.longText);
  // The arrows' grey at both ends, the track's or the slider's grey between them.
  const arrows = [{ left: 678, top: 9, right: 689, bottom: 11 }, { left: 678, top: 388, right: 689, bottom: 390 }];
  for (const arrow of arrows)
    assert.ok(countLike(text, arrow, 0xa8a8a8, 8) > 20, `no arrow at ${JSON.stringify(arrow)}`);
  const middle = { left: 678, top: 150, right: 689, bottom: 250 };
  assert.equal(countUnlike(text, middle, 0xe4e4e4, 8) - countLike(text, middle, 0xa8a8a8, 8), 0,
               'the bar between the arrows is neither track nor slider');
});

test('Scrolling text: the arrows scroll by a line and the track by a page', async () => {
  const movie = await session.play(address(names.longText), stage);
  const top = await waitForSteadyPicture(movie, (p) => countUnlike(p, firstLines, white) > 50, { what: 'the text' });
  const text = { left: 8, top: 8, right: 660, bottom: 391 };
  await click(movie, 684, 384);
  const down = await waitForSteadyPicture(movie, (p) => !sameIn(top, p, text), { what: 'a line down' });
  assert.ok(!sameIn(top, down, bar), 'the slider did not move with the text');
  await click(movie, 684, 15);
  await waitForSteadyPicture(movie, (p) => sameIn(top, p, text), { what: 'the first line again' });
  await click(movie, 684, 300);
  const page = await waitForSteadyPicture(movie, (p) => !sameIn(top, p, text), { what: 'a page down' });
  // A page moves further than a line: the line that was second is no longer at the top.
  assert.ok(!sameIn(down, page, text), 'the track moved the text by one line only');
});

test('Scrolling text: the mark and CR LF are read away, as in the same text in other forms', async () => {
  // UTF-8 with its mark and CR LF (the dialog's form), unmarked UTF-8 with LF, and
  // UTF-16 with its mark: read right, all three show the same.
  const [dialog, plain, utf16] = [await shown(names.threeLines), await shown(names.lfText), await shown(names.utf16Text)];
  const all = { left: 0, top: 0, right: 699, bottom: 399 };
  assert.ok(sameIn(dialog, plain, all), 'the dialog\'s file shows other than the same text with LF and no mark');
  assert.ok(sameIn(dialog, utf16, all), 'the dialog\'s file shows other than the same text in UTF-16');
});

test('Scrolling text: the colour and size of the address reach the text', async () => {
  const red = await shown(names.oneLine, { colour: 0xff0000 });
  assert.ok(countLike(red, firstLines, 0xff0000, 40) > 30, 'TextColor 16711680 did not make red text');
  assert.equal(countLike(red, firstLines, 0x000000, 60), 0, 'red text has black in it');
  const small = await shown(names.oneLine, { size: 10 });
  const large = await shown(names.oneLine, { size: 30 });
  const inkHeight = (p) => {
    let top = null, bottom = null;
    for (let y = firstLines.top; y <= firstLines.bottom; y++)
      if (countUnlike(p, { left: 8, right: 660, top: y, bottom: y }, white) > 0) { top ??= y; bottom = y; }
    return bottom - top + 1;
  };
  assert.ok(inkHeight(large) > 2 * inkHeight(small), `size 30 is ${inkHeight(large)} px high, size 10 ${inkHeight(small)} px`);
});

// Chinese typed into the dialog on machines of the Chinese code sets: the file that
// `prepare` writes from it, shown as the player's own text field draws the text typed.
const chinese = [
  { name: 'Simplified', locale: 'zh_CN.GBK', font: 'SimSun', text: '春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。' },
  { name: 'Traditional', locale: 'zh_TW.BIG5', font: 'PMingLiU', text: '春眠不覺曉，處處聞啼鳥。夜來風雨聲，花落知多少。' },
  { name: 'Latin and Chinese in one line', locale: 'zh_CN.UTF-8', font: 'Times New Roman',
    text: 'Vantorelle 3.0 播放器: PowerPoint 幻灯片里的中文 OK' },
];

for (const [i, c] of chinese.entries()) {
  test(`Scrolling text: Chinese, ${c.name}, typed on a ${c.locale} machine, shows as typed`, async () => {
    const size = 24;
    const prepared = await prepareScrollingText(session.folder, `Chinese${i + 1}`, { ...c, size });
    assert.deepEqual(prepared.file, dialogText([c.text]), 'prepare did not write the text as UTF-8 with its mark');
    const movie = await session.play(prepared.address, stage);
    const text = await waitForSteadyPicture(movie, (p) => countUnlike(p, firstLines, white) > 50,
                                            { what: `the text of ${prepared.address}` });
    // Last, as the probe takes the player's place. It writes with the type variables
    // of the player's address.
    const { file, ...type } = Object.fromEntries(new URLSearchParams(prepared.address.split('?')[1]));
    const written = (typed) => session.written({ ...type, text: typed + '\r\n', ...stage }, stage);
    assert.ok(sameIn(text, await written(c.text), firstLines), `the player does not show "${c.text}"`);
    assert.ok(!sameIn(text, await written(chineseLost(c.text)), firstLines), 'the Chinese characters left no mark');
  });
}
