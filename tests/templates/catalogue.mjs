// The movies the build makes, from the catalogue that the build compiles them by
// (dialog/templates/catalogue.json): file, program, look, stage size and background
// colour. The add-in sizes its controls by these stages, so they are the movies' contract.
import { readFileSync } from 'node:fs';

const source = new URL('../../dialog/templates/catalogue.json', import.meta.url);

export const catalogue = JSON.parse(readFileSync(source, 'utf8')).movies.map((movie) => ({
  ...movie,
  background: `#${movie.background.toUpperCase()}`,
}));

export const clocks = catalogue.filter((movie) => movie.program === 'Clock');
