// The clocks show the browser's time, fixed here: the hands stand where the time puts
// them, and clocks 4 to 24 show the weekday and the date of that day.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clocks } from './catalogue.mjs';
import { waitForSteadyPicture } from './harness.mjs';
import { distance, sameIn, sameTextIn } from './pixels.mjs';
import { useSession } from './session.mjs';

const session = useSession();
const day = 24 * 3600 * 1000;

// Two moments whose hands all stand apart, in degrees clockwise from twelve (hours × 30 +
// minutes ÷ 2, minutes × 6 + seconds ÷ 10, seconds × 6); a Sunday, 1 March 2026.
const first = { time: Date.UTC(2026, 2, 1, 10, 48, 15), hour: 324, minute: 289.5, second: 90 };
const second = { time: Date.UTC(2026, 2, 1, 4, 12, 45), hour: 126, minute: 76.5, second: 270 };

function geometry({ width, height }) {
  const dial = Math.min(width, height);
  return { cx: width / 2, cy: dial / 2, radius: dial / 2 - 4 };
}

// Points along each hand, short of the shortest hand's tip and inside the numerals.
function handPoints(moment, { cx, cy, radius }) {
  const along = (degrees, share) => {
    const angle = (degrees * Math.PI) / 180;
    return { x: cx + Math.sin(angle) * radius * share, y: cy - Math.cos(angle) * radius * share };
  };
  return { hour: along(moment.hour, 0.3), minute: along(moment.minute, 0.55), second: along(moment.second, 0.5) };
}

// The strongest change around a point: the second hand is thin and smoothed.
function change(a, b, { x, y }) {
  let most = 0;
  for (let dy = -1; dy <= 1; dy++)
    for (let dx = -1; dx <= 1; dx++) most = Math.max(most, distance(a.rgb(x + dx, y + dy), b.rgb(x + dx, y + dy)));
  return most;
}

function box(x, y, halfWidth, halfHeight) {
  return { left: Math.round(x - halfWidth), right: Math.round(x + halfWidth),
           top: Math.round(y - halfHeight), bottom: Math.round(y + halfHeight) };
}

const settled = (movie, test, what) => waitForSteadyPicture(movie, test, { what });
const showTime = (movie, time) => movie.tab.clock.setFixedTime(time);
// Ruffle has drawn: the hub at the centre is never the page's grey.
const drawn = ({ cx, cy }) => (p) => distance(p.rgb(cx, cy), [0x88, 0x88, 0x88]) > 0;

for (const clock of clocks) {
  test(`${clock.file}: hands at the fixed time${clock.look >= 4 ? ', its weekday and date' : ''}`, async () => {
    const g = geometry(clock);
    const points = [...Object.values(handPoints(first, g)), ...Object.values(handPoints(second, g))];
    const movie = await session.play(clock.file, { ...clock, time: first.time });
    const atFirst = await settled(movie, drawn(g), 'the clock');

    await showTime(movie, second.time);
    const atSecond = await settled(movie, (p) => points.some((point) => change(atFirst, p, point) > 0),
                                   'the hands to move');
    for (const [moment, name] of [[first, 'first'], [second, 'second']])
      for (const [hand, point] of Object.entries(handPoints(moment, g)))
        assert.ok(change(atFirst, atSecond, point) > 40,
                  `the ${hand} hand of the ${name} time is not at ${moment[hand]}°`);

    // The same time a week later: the hands stand as before, only the date may change.
    await showTime(movie, first.time + 7 * day);
    const weekLater = await settled(movie, (p) => points.every((point) => change(atFirst, p, point) === 0),
                                    'the hands to come back');
    const weekday = box(g.cx, g.cy - g.radius * 0.42, g.radius * 0.45, g.radius * 0.09);
    const date = box(g.cx, g.cy + g.radius * 0.36, g.radius * 0.5, g.radius * 0.09);
    if (clock.look < 4) {
      assert.ok(sameIn(atFirst, weekLater, { left: 0, top: 0, right: clock.width - 1, bottom: clock.height - 1 }),
                'a clock without a date changed with the day');
      return;
    }
    assert.ok(sameIn(atFirst, weekLater, weekday), 'the weekday changed between two Sundays');
    assert.ok(!sameIn(atFirst, weekLater, date), 'the date did not change from 1 to 8 March');

    // The next day: another weekday and another date.
    await showTime(movie, first.time + day);
    const nextDay = await settled(movie, (p) => !sameIn(weekLater, p, weekday), 'Monday');
    assert.ok(!sameIn(atFirst, nextDay, date), 'the date did not change from 1 to 2 March');
    assert.ok(points.every((point) => change(atFirst, nextDay, point) === 0), 'the hands moved with the day');
  });
}

// Every weekday, each clock one of them, at a time whose hands all lie across the dial,
// clear of the weekday and the date.
const at = (year, month, day) => Date.UTC(year, month - 1, day, 9, 15, 45);
const textDays = [
  { time: at(2026, 3, 1), weekday: 'Sunday', date: '3 / 1 / 2026' },
  { time: at(2026, 1, 5), weekday: 'Monday', date: '1 / 5 / 2026' },
  { time: at(2025, 12, 30), weekday: 'Tuesday', date: '12 / 30 / 2025' },
  { time: at(2026, 12, 30), weekday: 'Wednesday', date: '12 / 30 / 2026' },
  { time: at(2026, 10, 15), weekday: 'Thursday', date: '10 / 15 / 2026' },
  { time: at(2027, 7, 9), weekday: 'Friday', date: '7 / 9 / 2027' },
  { time: at(2026, 8, 22), weekday: 'Saturday', date: '8 / 22 / 2026' },
];

// The weekday and the date are English in a browser of another language too.
const browsers = [{ locale: 'en-US', named: '' }, { locale: 'zh-CN', named: ' in a browser whose language is Chinese' }];

for (const { locale, named } of browsers) for (const clock of clocks.filter((c) => c.look >= 4)) {
  const day = textDays[clock.look % textDays.length];
  test(`${clock.file}: writes "${day.weekday}" and "${day.date}"${named}`, async () => {
    const g = geometry(clock);
    const size = Math.max(8, g.radius * 0.11);
    const weekday = box(g.cx, g.cy - g.radius * 0.42, g.radius * 0.4, g.radius * 0.07);
    const date = box(g.cx, g.cy + g.radius * 0.36, g.radius * 0.45, g.radius * 0.07);
    const movie = await session.play(clock.file, { ...clock, time: day.time, locale });
    const shown = await settled(movie, drawn(g), 'the clock');
    // The probe writes in the look's colours on its face colour, bold for the weekday.
    const written = (text, y, bold) =>
      session.written({ text, x: g.cx, y, size, bold, clock: clock.look }, { ...clock, locale });
    // The browser smooths the weekday's bold type a little otherwise on some faces.
    assert.ok(sameTextIn(shown, await written(day.weekday, g.cy - g.radius * 0.42, 1), weekday),
              `the weekday is not "${day.weekday}"`);
    assert.ok(sameTextIn(shown, await written(day.date, g.cy + g.radius * 0.36, 0), date), `the date is not "${day.date}"`);
  });
}
