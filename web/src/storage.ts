// What the technician typed, kept in the browser's storage until the controller reports the
// field (a Read, or a write it accepted), so that a reload loses nothing.

const kKey = 'ambrel.typedValues';

type Kept = Record<string, [string, number]>;

function readKept(): Kept {
  try {
    return JSON.parse(localStorage.getItem(kKey) ?? '{}') as Kept;
  } catch {
    return {};
  }
}

function writeKept(kept: Kept): void {
  try {
    if (Object.keys(kept).length === 0) localStorage.removeItem(kKey);
    else localStorage.setItem(kKey, JSON.stringify(kept));
  } catch {
    // Storage full or refused: the values stay on the page.
  }
}

export function keepTyped(index: number, text: string, position: number): void {
  const kept = readKept();
  kept[String(index)] = [text, position];
  writeKept(kept);
}

export function forgetTyped(indices: number[]): void {
  const kept = readKept();
  for (const index of indices) delete kept[String(index)];
  writeKept(kept);
}

// "index\ttext\tposition" lines for the core.
export function keptLines(): string {
  return Object.entries(readKept())
    .map(([index, [text, position]]) => `${index}\t${text.replace(/[\t\n]/g, ' ')}\t${position}`)
    .join('\n');
}
