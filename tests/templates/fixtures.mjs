// The user's files that the players show, made afresh for each run in a temporary folder
// beside copies of the built movies, as the dialog leaves them in a presentation's folder.
import { execFile } from 'node:child_process';
import { copyFile, mkdir, mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);

const bom = Buffer.from([0xef, 0xbb, 0xbf]);

async function ffmpeg(...args) {
  await run(process.env.FFMPEG ?? 'ffmpeg', ['-hide_banner', '-loglevel', 'error', '-y', ...args]);
}

async function picture(path, colour, width, height) {
  await ffmpeg('-f', 'lavfi', '-i', `color=c=${colour}:s=${width}x${height}`, '-frames:v', '1', '-q:v', '2', path);
}

// The picture list as the dialog writes it: UTF-8 with its mark, lines ended by CR LF.
export function pictureList(names) {
  const lines = ['<images>', ...names.map((name) => `  <image name="${name}"></image>`), '</images>'];
  return Buffer.concat([bom, Buffer.from(lines.map((line) => line + '\r\n').join(''), 'utf8')]);
}

// A text as the dialog writes it: UTF-8 with its mark, lines ended by CR LF.
export function dialogText(lines) {
  return Buffer.concat([bom, Buffer.from(lines.map((line) => line + '\r\n').join(''), 'utf8')]);
}

// An 800 × 600 movie filled red with a blue 100 × 100 square in its top left corner, so
// that its scale and place can be seen inside the SWF player.
async function wideMovie(folder, path) {
  const source = join(folder, 'source');
  await mkdir(source);
  await writeFile(join(source, 'Wide.hx'), `class Wide {
  static function main() {
    var g = flash.Lib.current.graphics;
    g.beginFill(0xFF0000); g.drawRect(0, 0, 800, 600); g.endFill();
    g.beginFill(0x0000FF); g.drawRect(0, 0, 100, 100); g.endFill();
  }
}
`);
  await run(process.env.HAXE ?? 'haxe', ['-cp', source, '-main', 'Wide', '-swf', path, '-swf-version', '9',
                                         '-swf-header', '800:600:12:FFFFFF']);
  await rm(source, { recursive: true });
  await copyFile(path, join(folder, names.oddMovie));
}

// A name as the add-in puts it into a movie address: the characters that an address
// reads as syntax escaped, spaces left as they are.
export function addinEscape(name) {
  return name.replace(/[%&#+]/g, (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase());
}

// `text` as a player that lost its Chinese would hold it: the Han characters and the
// punctuation of Chinese type gone. A text shown right must look otherwise.
export function chineseLost(text) {
  return text.replace(/[\p{Script=Han}\u3000-\u303f\uff00-\uffef]/gu, '');
}

// A name escaped as a browser escapes an address: its non-ASCII characters as UTF-8.
export function utf8Escape(name) {
  return name.replace(/[^\x00-\x7f]/gu, (c) => encodeURIComponent(c));
}

const here = fileURLToPath(new URL('.', import.meta.url));

// The movie that draws a text as the players do (probe/TextProbe.hx), built from the
// players' own sources.
async function textProbe(path) {
  await run(process.env.HAXE ?? 'haxe', ['-cp', join(here, '../../dialog/templates/src'), '-cp', join(here, 'probe'),
                                         '-main', 'TextProbe', '-swf', path, '-swf-version', '9',
                                         '-swf-header', '800:600:12:FFFFFF', '--no-traces']);
}

export const names = {
  probe: 'TextProbe.swf',
  movie: 'movie & one.swf',
  oddMovie: 'movie 100% #2+.swf',
  video: 'clip & one.flv',
  song: 'song & one.mp3',
  longSong: 'long song.mp3',
  oneLine: 'Text & 001.txt',
  longText: 'Text002.txt',
  threeLines: 'Text003.txt',
  lfText: 'Text004.txt',
  utf16Text: 'Text005.txt',
  page: 'Browser & 001.htm',
  chineseSong: '周杰伦 - 晴天.mp3',
};

export const accented = 'Grüße aus Köln: Ærø, façade, naïve';
const threeLines = [accented, 'second line', 'third line'];

// Makes the presentation folder; returns its path. The built movies are copied in from
// `templates`.
export async function makePresentation(templates) {
  const folder = await mkdtemp(join(tmpdir(), 'vantorelle-movies-'));
  for (const file of await readdir(templates))
    if (file.endsWith('.swf')) await copyFile(join(templates, file), join(folder, file));
  const at = (name) => join(folder, name);
  await Promise.all([
    wideMovie(folder, at(names.movie)),
    textProbe(at(names.probe)),
    ffmpeg('-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=12', '-t', '5', '-c:v', 'flv1', at(names.video)),
    ffmpeg('-f', 'lavfi', '-i', 'sine=frequency=440:duration=5', '-c:a', 'libmp3lame', at(names.song)),
    ffmpeg('-f', 'lavfi', '-i', 'sine=frequency=440:duration=65', '-c:a', 'libmp3lame', '-b:a', '32k', at(names.longSong)),
    ffmpeg('-f', 'lavfi', '-i', 'sine=frequency=440:duration=5', '-c:a', 'libmp3lame', at(names.chineseSong)),
    writeFile(at(names.oneLine), dialogText([accented])),
    writeFile(at(names.longText), dialogText(Array.from({ length: 80 }, (_, i) => `Line ${i + 1} of a long text`))),
    writeFile(at(names.threeLines), dialogText(threeLines)),
    writeFile(at(names.lfText), Buffer.from(threeLines.join('\n') + '\n', 'utf8')),
    writeFile(at(names.utf16Text), Buffer.concat([Buffer.from([0xff, 0xfe]),
                                                  Buffer.from(threeLines.join('\r\n') + '\r\n', 'utf16le')])),
    writeFile(at(names.page), '<!doctype html><title>forward</title>'),
  ]);
  await mkdir(at('Images001'));
  await mkdir(at('Images002'));
  await mkdir(at('Images003'));
  await Promise.all([
    picture(at('Images001/Pic1.jpg'), 'red', 400, 300),
    picture(at('Images001/Pic2.JPG'), 'lime', 300, 400),
    picture(at('Images001/Pic3.jpeg'), 'blue', 320, 240),
    writeFile(at('Images001/images.xml'), pictureList(['Pic1.jpg', 'Pic2.JPG', 'Pic3.jpeg'])),
    copyFile(at(names.song), at(`Images001/${names.song}`)),
    writeFile(at('Images002/images.xml'), pictureList([])),
  ]);
  // Two pictures: a show that ends on the second, so that its transition runs to the end.
  await Promise.all([
    copyFile(at('Images001/Pic1.jpg'), at('Images003/Pic1.jpg')),
    copyFile(at('Images001/Pic2.JPG'), at('Images003/Pic2.JPG')),
    copyFile(at(names.song), at(`Images003/${names.song}`)),
    writeFile(at('Images003/images.xml'), pictureList(['Pic1.jpg', 'Pic2.JPG'])),
  ]);
  return folder;
}
