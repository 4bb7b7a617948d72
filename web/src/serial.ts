// The controller's line through the browser's Web Serial: the port the technician picked, opened
// with the line settings of the desktop (8 data bits, no parity, 1 stop bit, no flow control),
// read continuously, reopened at a new speed when the scan moves on.

export interface LineEvents {
  bytes(data: Uint8Array): void;
  lost(): void;
}

// What the page needs of navigator.serial; the browser tests put a stand-in in its place.
interface SerialPortLike {
  open(options: { baudRate: number; dataBits?: number; stopBits?: number; parity?: string; flowControl?: string; bufferSize?: number }): Promise<void>;
  close(): Promise<void>;
  readable: ReadableStream<Uint8Array> | null;
  writable: WritableStream<Uint8Array> | null;
  setSignals?(signals: { dataTerminalReady?: boolean; requestToSend?: boolean }): Promise<void>;
  getInfo?(): { usbVendorId?: number; usbProductId?: number };
  addEventListener?(type: string, listener: () => void): void;
}

interface SerialLike {
  requestPort(options?: object): Promise<SerialPortLike>;
  getPorts(): Promise<SerialPortLike[]>;
  addEventListener(type: string, listener: (event: Event) => void): void;
}

export function serialApi(): SerialLike | undefined {
  return (navigator as unknown as { serial?: SerialLike }).serial;
}

export function portName(port: SerialPortLike | undefined): string {
  if (!port) return '';
  const info = port.getInfo?.() ?? {};
  if (info.usbVendorId === undefined) return 'Serial port';
  const hex = (n: number | undefined) => (n ?? 0).toString(16).padStart(4, '0');
  return `USB ${hex(info.usbVendorId)}:${hex(info.usbProductId)}`;
}

export class Line {
  private port: SerialPortLike | undefined;
  private reader: ReadableStreamDefaultReader<Uint8Array> | undefined;
  private reading: Promise<void> | undefined;
  private baud = 0;
  private open = false;
  private gone = false;

  constructor(private readonly events: LineEvents) {
    serialApi()?.addEventListener('disconnect', (event: Event) => {
      if ((event.target as unknown) === this.port || (event as unknown as { port?: unknown }).port === this.port) this.markLost();
    });
  }

  get chosen(): SerialPortLike | undefined { return this.port; }
  get name(): string { return portName(this.port); }
  get isOpen(): boolean { return this.open; }
  get isGone(): boolean { return this.gone; }

  // The browser's own port picker; undefined when the technician cancelled it.
  async choose(): Promise<SerialPortLike | undefined> {
    const serial = serialApi();
    if (!serial) return undefined;
    try {
      this.port = await serial.requestPort({});
    } catch {
      return undefined;
    }
    return this.port;
  }

  // Opens the chosen port at this speed; the error's text when it does not open.
  async openAt(baud: number): Promise<string> {
    if (!this.port) return 'Error opening serial port';
    await this.close();
    try {
      await this.port.open({ baudRate: baud, dataBits: 8, stopBits: 1, parity: 'none', flowControl: 'none', bufferSize: 2048 });
      await this.port.setSignals?.({ dataTerminalReady: true, requestToSend: true });
    } catch {
      return 'Error opening serial port';
    }
    this.baud = baud;
    this.open = true;
    this.gone = false;
    this.startReading();
    return '';
  }

  // The line at another speed: Web Serial sets the speed when it opens the port.
  async setSpeed(baud: number): Promise<void> {
    if (!this.open || baud === this.baud) return;
    const error = await this.openAt(baud);
    if (error) this.markLost();
  }

  async write(bytes: number[]): Promise<boolean> {
    if (!this.open || this.gone || !this.port?.writable) return false;
    const writer = this.port.writable.getWriter();
    try {
      await writer.write(new Uint8Array(bytes));
      return true;
    } catch {
      this.markLost();
      return false;
    } finally {
      writer.releaseLock();
    }
  }

  async close(): Promise<void> {
    if (!this.open || !this.port) return;
    this.open = false;
    try { await this.reader?.cancel(); } catch { /* the port is going anyway */ }
    try { await this.reading; } catch { /* ended */ }
    try { await this.port.close(); } catch { /* already closed or gone */ }
  }

  private startReading(): void {
    const port = this.port;
    if (!port?.readable) return;
    const reader = port.readable.getReader();
    this.reader = reader;
    this.reading = (async () => {
      try {
        for (;;) {
          const { value, done } = await reader.read();
          if (done) break;
          if (value && value.length) this.events.bytes(value);
        }
      } catch {
        if (this.open) this.markLost();
      } finally {
        reader.releaseLock();
      }
    })();
  }

  private markLost(): void {
    if (this.gone) return;
    this.gone = true;
    this.events.lost();
  }
}
