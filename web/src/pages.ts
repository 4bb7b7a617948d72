// The four parameter pages, built from the parameter map's rows: every field a real HTML control
// with its label, laid out by row and column as the desktop lays them out.

import type { FieldRow } from './core';
import { el, uniqueId } from './dom';

export const kPageTitles = ['Basic', 'Pedal Assist', 'Throttle Handle', 'Torque'];
export const kReadCommands = ['ReadBasic', 'ReadPedalAssist', 'ReadThrottleHandle', 'ReadTorque'] as const;
export const kWriteCommands = ['WriteBasic', 'WritePedalAssist', 'WriteThrottleHandle', 'WriteTorque'] as const;
export const kTorqueReadings = ['SpeedSignalACC:', 'SpeedSigLevel:', 'LevelHTime(ms):', 'LevelLTime(ms):', 'TqVoltate(mV):'];

export type FieldControl = HTMLInputElement | HTMLSelectElement;

export interface FieldWidget {
  row: FieldRow;
  // An entry; a fixed list; an editable list is an entry with a list of suggestions.
  control: FieldControl;
  list?: HTMLDataListElement;
  items: string[];
}

export interface PageParts {
  panel: HTMLElement;
  buttons: HTMLElement;
}

// A heading above a column: a column label that more than one row of the page carries.
function columnHeadings(rows: FieldRow[]): Set<string> {
  const seen = new Map<string, Set<number>>();
  for (const row of rows) {
    if (!row.column) continue;
    const key = `${row.col}:${row.column}`;
    if (!seen.has(key)) seen.set(key, new Set());
    seen.get(key)!.add(row.row);
  }
  return new Set([...seen].filter(([, rowsOf]) => rowsOf.size > 1).map(([key]) => key));
}

function makeControl(row: FieldRow, widget: FieldWidget, labelText: string, fieldId: string): HTMLElement[] {
  const parts: HTMLElement[] = [];
  if (row.kind === 2) {
    const select = el('select', { id: fieldId, 'data-key': row.key, 'aria-label': labelText });
    widget.control = select;
  } else {
    const input = el('input', { id: fieldId, type: 'text', 'data-key': row.key, 'aria-label': labelText, autocomplete: 'off', spellcheck: 'false' });
    if (row.kind === 0) {
      input.inputMode = 'numeric';
      input.className = 'entry';
    } else {
      const list = el('datalist', { id: `${fieldId}-items` });
      input.setAttribute('list', list.id);
      input.setAttribute('role', 'combobox');
      input.className = 'editable-list';
      widget.list = list;
      parts.push(list);
    }
    widget.control = input;
  }
  parts.unshift(widget.control);
  return parts;
}

export function buildPage(page: number, rows: FieldRow[], widgets: FieldWidget[]): PageParts {
  const panel = el('div', { class: `page page-${page}` });
  const headings = columnHeadings(rows);
  const byRow = new Map<number, FieldRow[]>();
  for (const row of rows) {
    if (!byRow.has(row.row)) byRow.set(row.row, []);
    byRow.get(row.row)!.push(row);
  }
  const headed = new Set<string>();
  const rowNumbers = [...byRow.keys()].sort((a, b) => a - b);
  for (const number of rowNumbers) {
    const fields = byRow.get(number)!.sort((a, b) => a.col - b.col);
    if (fields.some((f) => f.key === 'DV0')) panel.append(el('div', { class: 'heading' }, 'Delta Voltage:'));
    const groupKeys = fields.filter((f) => headings.has(`${f.col}:${f.column}`)).map((f) => `${f.col}:${f.column}`);
    // Rows under column headings keep their cells as wide as the headings' cells.
    const grid = groupKeys.length > 0 ? ' grid' : '';
    if (groupKeys.length && !groupKeys.every((k) => headed.has(k))) {
      const heading = el('div', { class: `line column-headings${grid}`, 'aria-hidden': 'true' }, el('span', { class: 'label' }));
      for (const f of fields) heading.append(el('span', { class: 'cell' }, headings.has(`${f.col}:${f.column}`) ? f.column : ''));
      groupKeys.forEach((k) => headed.add(k));
      panel.append(heading);
    }
    const line = el('div', { class: `line${grid}` });
    const first = fields[0];
    const rowLabelId = uniqueId('label');
    line.append(el('label', { class: 'label', id: rowLabelId, for: `field-${first.i}` }, first.label));
    for (const f of fields) {
      const widget: FieldWidget = { row: f, control: undefined as unknown as FieldControl, items: [...f.items] };
      const cell = el('span', { class: 'cell' });
      if (f.col > 0 && f.label !== first.label) cell.append(el('label', { class: 'own-label', for: `field-${f.i}` }, f.label));
      if (f.column && !headings.has(`${f.col}:${f.column}`)) cell.append(el('label', { class: 'column-label', for: `field-${f.i}` }, f.column));
      cell.append(...makeControl(f, widget, f.name, `field-${f.i}`));
      if (f.unit) cell.append(el('span', { class: 'unit', 'aria-hidden': 'true' }, f.unit));
      line.append(cell);
      widgets[f.i] = widget;
    }
    panel.append(line);
  }
  const buttons = el('div', { class: 'page-buttons' });
  return { panel, buttons };
}

export function setItems(widget: FieldWidget, items: string[]): void {
  const built = widget.control instanceof HTMLSelectElement ? widget.control.options.length : widget.list?.childElementCount ?? 0;
  if (built === items.length && items.every((item, i) => item === widget.items[i])) return;
  widget.items = items;
  if (widget.control instanceof HTMLSelectElement) {
    const select = widget.control;
    select.replaceChildren(...items.map((item, i) => el('option', { value: String(i) }, item)));
  } else if (widget.list) {
    widget.list.replaceChildren(...items.map((item) => el('option', { value: item })));
  }
}

export function showValue(widget: FieldWidget, text: string, position: number): void {
  if (widget.control instanceof HTMLSelectElement) widget.control.selectedIndex = position;
  else widget.control.value = text;
}

// What the control shows now, as the core keeps it: an entry's text; a list's text and position.
export function valueOf(widget: FieldWidget): [string, number] {
  if (widget.control instanceof HTMLSelectElement) {
    const position = widget.control.selectedIndex;
    return [position >= 0 ? widget.items[position] ?? '' : '', position];
  }
  const text = widget.control.value;
  return [text, widget.row.kind === 0 ? -1 : widget.items.indexOf(text)];
}
