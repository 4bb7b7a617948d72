// The C++ core (protocol layer and session) compiled to WebAssembly.
// @ts-ignore: the Emscripten module comes from the core's build folder.
import loadCore from 'ambrel-core';

export interface Session {
  start(): string;
  connect(): string;
  connectFailed(error: string): string;
  close(): string;
  command(command: number): string;
  scanTick(): string;
  speedChosen(position: number): string;
  monitorTick(): string;
  tabChanged(): string;
  receive(bytes: number[]): string;
  silenceElapsed(): string;
  portLost(): string;
  setShown(index: number, text: string, position: number): string;
  restore(lines: string): string;
  save(): string;
  load(name: string, bytes: number[]): string;
  fieldHelp(index: number): string;
  find(query: string): string;
  statusText(nowMs: number): string;
}

export interface FieldRow {
  i: number;
  page: number;
  key: string;
  kind: number; // 0 entry, 1 editable list, 2 fixed list
  label: string;
  column: string;
  unit: string;
  row: number;
  col: number;
  name: string;
  items: string[];
}

export interface Core {
  session: Session;
  fields: FieldRow[];
}

export async function startCore(): Promise<Core> {
  const module = await loadCore();
  const session = new module.Session() as Session;
  return { session, fields: JSON.parse(module.Session.fields()) as FieldRow[] };
}

// The commands' values as the core numbers them.
export const Commands = [
  'Connect', 'Close', 'ReadFlash', 'WriteFlash', 'ReadBasic', 'WriteBasic', 'ReadPedalAssist',
  'WritePedalAssist', 'ReadThrottleHandle', 'WriteThrottleHandle', 'GetTorque', 'ContinuousGet',
  'ReadTorque', 'WriteTorque',
] as const;
export type CommandName = (typeof Commands)[number];
export const commandValue = (name: CommandName): number => Commands.indexOf(name);
