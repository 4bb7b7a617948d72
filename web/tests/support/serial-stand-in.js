// A stand-in for the browser's navigator.serial, put into the page by the browser tests only: the
// port carries its bytes over a WebSocket to the tests' bridge, which holds the virtual
// controller's pseudo-terminal at the speed the page opened the port with.
(() => {
  const listeners = [];
  let socket;
  let answer;
  function connectSocket() {
    if (socket && socket.readyState <= 1) return Promise.resolve();
    return new Promise((resolve, reject) => {
      socket = new WebSocket(`ws://${location.host}/serial-bridge`);
      socket.binaryType = 'arraybuffer';
      socket.onopen = () => resolve();
      socket.onerror = () => reject(new Error('no bridge'));
      socket.onmessage = (event) => {
        if (typeof event.data !== 'string') {
          port.deliver(new Uint8Array(event.data));
          return;
        }
        const message = JSON.parse(event.data);
        if (message.gone) port.pull();
        else if (answer) { const done = answer; answer = undefined; done(); }
      };
    });
  }
  function control(message) {
    return new Promise((resolve) => { answer = resolve; socket.send(JSON.stringify(message)); });
  }
  const port = {
    readable: null,
    writable: null,
    gone: false,
    controller: null,
    async open({ baudRate }) {
      if (this.gone) throw new DOMException('The device has been lost.', 'NetworkError');
      if (this.readable) throw new DOMException('The port is already open.', 'InvalidStateError');
      await connectSocket();
      await control({ open: baudRate });
      this.readable = new ReadableStream({ start: (controller) => { this.controller = controller; } });
      this.writable = new WritableStream({
        write: (chunk) => {
          if (this.gone) throw new DOMException('The device has been lost.', 'NetworkError');
          socket.send(chunk);
        },
      });
    },
    async close() {
      if (!this.readable) throw new DOMException('The port is already closed.', 'InvalidStateError');
      try { this.controller.close(); } catch (e) { /* cancelled already */ }
      this.readable = null;
      this.writable = null;
      if (!this.gone) await control({ close: true });
    },
    deliver(bytes) {
      try { this.controller?.enqueue(bytes); } catch (e) { /* closed */ }
    },
    pull() {
      this.gone = true;
      try { this.controller?.error(new DOMException('The device has been lost.', 'NetworkError')); } catch (e) { /* closed */ }
      const event = new Event('disconnect');
      event.port = this;
      for (const listener of listeners) if (listener.type === 'disconnect') listener.fn(event);
    },
    async setSignals() {},
    getInfo() { return { usbVendorId: 0x0403, usbProductId: 0x6001 }; },
    addEventListener() {},
  };
  const serial = {
    async requestPort() { return port; },
    async getPorts() { return [port]; },
    addEventListener(type, fn) { listeners.push({ type, fn }); },
  };
  Object.defineProperty(Navigator.prototype, 'serial', { configurable: true, get: () => serial });
})();
