#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

The seeds are committed; run this again only to change them. The dispatcher inputs follow the
layout in DispatcherScript.h: a set-up byte, then records (receive events and commands).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# --- fuzz_dispatcher -------------------------------------------------------------------------

LEGACY = 0x01
OPS = {"idle": 0, "read": 1, "write": 2, "flash_read": 3, "flash_write": 4, "minus_one": 5, "five": 6}
REOPEN_FAILS = 0x10
SEND_FAILS = 0x20
SENDABLE = 0x40
MONITOR_POLLS = 0x80

COMMANDS = ["basic_read", "basic_write", "pedal_read", "pedal_write", "throttle_read", "throttle_write",
            "torque_read", "torque_write", "read_flash", "write_flash", "get", "continuous_get",
            "monitor_tick", "tab_click"]


def setup(op="idle", *flags):
    byte = OPS[op] << 1
    for flag in flags:
        byte |= flag
    return bytes([byte])


def chunk(frame):
    frame = bytes(frame)
    assert 1 <= len(frame) <= 1024
    if len(frame) <= 128:
        return bytes([len(frame) - 1]) + frame
    size = len(frame) - 1
    return bytes([0x80 | (size >> 8), size & 0xFF]) + frame


def command(name):
    return bytes([0x84 + COMMANDS.index(name)])


def store_op(value):
    return bytes([0xA2, value & 0xFF])


def edit(field_index, text):
    return bytes([0xA3, field_index, len(text)]) + text


def pick(field_index, position):
    return bytes([0xA4, field_index, position & 0xFF])


# Indexes into the parameter map (file order).
LC, WD, PT = 1, 22, 25

TOGGLE_REOPEN = bytes([0xA0])
TOGGLE_SEND = bytes([0xA1])


def checksum(data):
    return sum(data) & 0xFF


def read_response(code, payload, length=None):
    body = bytes([code, len(payload) if length is None else length]) + bytes(payload)
    return body + bytes([checksum(body[: 2 + body[1]] if length is not None else body)])


def ack(code, status, good=True):
    return bytes([code, status, checksum([code, status]) if good else (checksum([code, status]) ^ 0x5A)])


IDENTITY = bytes([0x51, 0x10]) + b"ABCDM001" + bytes([0x31, 0x32, 0x31, 0x30, 0x30, 0x33, 0x02, 0x19, 0x8B])
IDENTITY_BAD = IDENTITY[:-1] + bytes([0x8C])
MONITOR = bytes([0x56, 0x09, 0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC, 0x9B])
BASIC_PAYLOAD = bytes([36, 20] + [10 * i for i in range(10)] + [100 - 5 * i for i in range(10)] + [52, 0x41])
PEDAL_PAYLOAD = bytes([1, 0xFF, 0xFF, 30, 3, 4, 0, 50, 4, 20, 40])
THROTTLE_PAYLOAD = bytes([0x0A, 0x28, 0x00, 0xFF, 0xFF, 0x32])
TORQUE_PAYLOAD = bytes([0x05, 0xDC, 0x00, 0x64, 0x13, 0x88] + [0x00, 0x32] * 8 + [20] + [i % 100 for i in range(48)])
BASIC = read_response(0x52, BASIC_PAYLOAD)
PEDAL = read_response(0x53, PEDAL_PAYLOAD)
THROTTLE = read_response(0x54, THROTTLE_PAYLOAD)
TORQUE = read_response(0x55, TORQUE_PAYLOAD)
assert IDENTITY[-1] == checksum(IDENTITY[:-1]) and MONITOR[-1] == checksum(MONITOR[:-1])
assert len(TORQUE_PAYLOAD) == 71 and len(BASIC_PAYLOAD) == 24

DISPATCHER = {
    "identity_good": setup() + chunk(IDENTITY),
    "identity_bad_checksum": setup() + chunk(IDENTITY_BAD),
    "legacy_identity_bad_checksum_connects": setup("idle", LEGACY) + chunk(IDENTITY_BAD),
    "identity_voltage_code_9": setup() + chunk(read_response(0x51, b"ABCDM001" + bytes([0x31, 0x30, 0x31, 0x30, 0x32, 0x35, 9, 20]))),
    "basic_ack_accepted": setup("write") + chunk(ack(0x52, 0x18)),
    "acks_refused_each_block": setup("write") + chunk(ack(0x52, 0x04)) + store_op(2) + chunk(ack(0x53, 0x03))
    + store_op(2) + chunk(ack(0x54, 0x02)) + chunk(ack(0x55, 0x3D)) + chunk(ack(0x55, 0x44)) + chunk(ack(0x55, 0x09)),
    "ack_above_length": setup("write") + chunk(ack(0x52, 0x30)) + store_op(2) + chunk(ack(0x55, 0xFF)),
    "ack_bad_checksum_stops_write_flash": setup("flash_write", SENDABLE) + chunk(ack(0x52, 0x18, good=False)),
    "write_flash_chain": setup("idle", SENDABLE) + command("write_flash") + chunk(ack(0x52, 0x18))
    + chunk(ack(0x53, 0x0B)) + chunk(ack(0x54, 0x06)) + chunk(ack(0x55, 0x47)),
    "legacy_write_flash_chain": setup("idle", LEGACY, SENDABLE) + command("write_flash") + chunk(ack(0x52, 0x18, False))
    + chunk(ack(0x53, 0x0B, False)) + chunk(ack(0x54, 0x06)),
    "read_flash_chain": setup() + chunk(IDENTITY) + command("read_flash") + chunk(BASIC) + chunk(PEDAL)
    + chunk(THROTTLE) + chunk(TORQUE) + chunk(MONITOR),
    "legacy_read_flash_chain": setup("idle", LEGACY) + command("read_flash") + chunk(BASIC) + chunk(PEDAL) + chunk(THROTTLE),
    "unrequested_pedal_fills_page": setup("read") + chunk(PEDAL),
    "basic_read_while_idle": setup() + chunk(BASIC),
    "split_basic_response": setup("read") + chunk(BASIC[:11]) + chunk(BASIC[11:]),
    "two_responses_in_one_event": setup("flash_read") + chunk(BASIC + PEDAL),
    "throttle_length_byte_5": setup("read") + chunk(read_response(0x54, THROTTLE_PAYLOAD, length=5)),
    "longest_event_torque": setup("read") + chunk(TORQUE + bytes(range(256)) * 3 + bytes(1024 - len(TORQUE) - 768)),
    "length_byte_255": setup("read") + chunk(bytes([0x55, 0xFF]) + bytes(255) + bytes([0x54])),
    "reopen_fails_in_read_flash": setup("flash_read", REOPEN_FAILS) + chunk(BASIC) + TOGGLE_REOPEN + chunk(BASIC),
    "send_refused_in_write_flash": setup("flash_write", SENDABLE, SEND_FAILS) + chunk(ack(0x52, 0x18)),
    "continuous_get": setup("idle", SENDABLE) + chunk(IDENTITY) + command("continuous_get") + command("monitor_tick")
    + chunk(MONITOR) + command("monitor_tick") + chunk(MONITOR) + command("continuous_get"),
    "monitor_polls_at_start": setup("read", MONITOR_POLLS) + chunk(MONITOR) + command("monitor_tick") + command("get") + chunk(MONITOR),
    "typed_wheel_outside_list": setup("idle", SENDABLE) + pick(WD, -1) + edit(WD, b"31") + command("basic_write")
    + chunk(ack(0x52, 0x18)) + command("basic_read") + chunk(BASIC[:24] + bytes([62]) + BASIC[25:-1] + bytes([checksum(BASIC[:24] + bytes([62]) + BASIC[25:-1])])),
    "list_without_selection_refused": setup("idle", SENDABLE) + pick(PT, -1) + command("pedal_write") + pick(PT, 9)
    + command("write_flash"),
    "edits_refused_by_checks": setup("idle", SENDABLE) + edit(LC, b"300") + command("basic_write") + edit(LC, b"abc")
    + command("basic_write") + edit(LC, b"-5") + command("write_flash") + command("tab_click"),
    "every_command": setup("idle", SENDABLE) + chunk(IDENTITY) + b"".join(command(c) for c in COMMANDS),
    "legacy_torque_frames_ignored": setup("read", LEGACY) + chunk(TORQUE) + chunk(MONITOR) + store_op(4) + chunk(ack(0x55, 0x47)),
    "unknown_pending_ops": setup("minus_one") + chunk(BASIC) + chunk(ack(0x53, 0x0B)) + store_op(5) + chunk(MONITOR),
    "foreign_first_bytes": setup("read") + chunk(bytes([0x00])) + chunk(bytes([0x50, 0x01, 0x51])) + chunk(bytes([0x57] * 20)),
}

# --- files ------------------------------------------------------------------------------------

BASIC_KEYS = ["LBP", "LC"] + ["ALC%d" % i for i in range(10)] + ["ALBP%d" % i for i in range(10)] + ["WD", "SMM", "SMS"]
PEDAL_KEYS = ["PT", "DA", "SL", "SSM", "WM", "SC", "SDN", "TS", "CD", "SD", "KC"]
THROTTLE_KEYS = ["SV", "EV", "MODE", "DA", "SL", "SC"]
TORQUE_KEYS = ["BV", "EV0", "EV1"] + ["DV%d" % i for i in range(8)] + ["SBT"] + [
    row + col for row in ["SS", "FS", "RS", "MIS", "MAS", "KS", "CS", "SDS"] for col in ["0", "20", "40", "60", "80", "100"]]


def section(name, keys, value=lambda i, key: str(i), newline="\r\n"):
    lines = ["[%s]" % name] + ["%s=%s" % (key, value(i, key)) for i, key in enumerate(keys)]
    return newline.join(lines) + newline


AMBREL_FILE = (section("Basic", BASIC_KEYS) + section("Pedal Assist", PEDAL_KEYS) + section("Throttle Handle", THROTTLE_KEYS)
               + section("Torque", TORQUE_KEYS))
LEGACY_FILE = section("Basic", BASIC_KEYS, lambda i, k: "10") + section("Pedal Assist", PEDAL_KEYS, lambda i, k: "0") \
    + section("Throttle Handle", THROTTLE_KEYS, lambda i, k: "1")
ODD_FILE = ("; saved by hand\n\n[basic]\n lbp = 36 \nLC=\"20\"\nWD=0x0C\nSMM=-1\nALC0=0012\nALC1=abc\nALC2=0x\n"
            "ALC3=2147483648\nALC4=-2147483648\nALC5= \n[Basic]\nLC=99\n\n[Other]\nkey=value\n[Torque]\nBV=0X1f\nSS0=70000")

PARAMETER_FILES = {
    "empty.el": "",
    "ambrel_full.el": AMBREL_FILE,
    "legacy_full.el": LEGACY_FILE,
    "ambrel_lf_only.el": AMBREL_FILE.replace("\r\n", "\n"),
    "no_torque_section.el": section("Basic", BASIC_KEYS) + section("Throttle Handle", THROTTLE_KEYS),
    "hand_edited.el": ODD_FILE,
    "lists_out_of_range.el": section("Basic", ["WD", "SMM"], lambda i, k: ["16", "3"][i])
    + section("Pedal Assist", ["PT", "DA", "SL", "SSM", "WM"], lambda i, k: ["4", "11", "-2", "8", "72"][i])
    + section("Throttle Handle", ["MODE", "DA", "SL"], lambda i, k: ["2", "-1", "27"][i]),
    "wheel_700c.el": "[Basic]\r\nWD=12\r\nLBP=36\r\n",
    "duplicate_keys_and_sections.el": "[Basic]\r\nLC=1\r\nlc=2\r\n[Pedal Assist]\r\nSC=3\r\n[BASIC]\r\nLC=4\r\nWD=5\r\n",
    "no_final_line_end.el": "[Throttle Handle]\r\nSC=7",
    "binary_noise.el": "\x00[Basic]\x00\r\nLC=\xff1\r\n\r\r\n[\r\n]=\r\n=5\r\nSMS=1\x00",
}

INI = {
    "nothing_written_full_file": (b"", AMBREL_FILE),
    "new_file": (bytes([0, 0, 0x80]), ""),
    "rewrite_keys_in_place": (bytes([0, 0, 0x81, 1, 2, 0x82, 3, 7, 0x83]), AMBREL_FILE),
    "add_keys_and_sections": (bytes([4, 9, 0x84, 6, 11, 5, 7, 15, 0x85, 0, 13, 4]), LEGACY_FILE),
    "hand_edited": (bytes([0, 1, 0x86, 4, 2, 0x87, 6, 14, 3]), ODD_FILE),
    "no_final_line_end": (bytes([2, 9, 0x88, 5, 11, 10]), "[Throttle Handle]\r\nSC=7"),
    "blank_lines_at_section_end": (bytes([0, 2, 0x89, 1, 3, 0x8A]), "[Basic]\r\nLBP=1\r\n\r\n  \r\n[Torque]\r\nBV=2\r\n\r\n"),
    "case_variants": (bytes([0, 0, 0x8B, 4, 1, 0x8C, 0, 1, 0x8D]), "[BASIC]\r\nLbp = 4 ; note\r\n"),
    "duplicate_sections": (bytes([0, 2, 0x8E, 0, 12, 0x8F]), "[Basic]\r\nk=1\r\n[Other]\r\n[basic]\r\nLC=2\r\nk=3\r\n"),
    "quoted_and_spaced": (bytes([1, 3, 0x90, 2, 6, 1]), "[Pedal Assist]\r\n  DA  =  \"5\"  \r\nSC='x'\r\n"),
    "binary_noise": (bytes([3, 3, 0x91, 8, 15, 0x92]), "\x00\r[x]\n=\r\n[\r\n]x=y\r\r\nx\x00=1"),
}


# --- fuzz_response_reader --------------------------------------------------------------------
# Set-up byte: the expected response (0 identity, 1 monitor, 2-5 the blocks, 6-9 their
# acknowledgements), 0x80 for no checksum verification; then the time-out in 10 ms; then pieces
# (tag < 0x80: tag + 1 bytes follow) and time steps (tag >= 0x80: (tag - 0x80) x 5 ms).

MONITOR = bytes([0x56, 0x09, 0x01, 0x2C, 0x01, 0x00, 0x14, 0x00, 0x19, 0x05, 0xDC, 0x9B])


def pieces(data, size):
    out = b""
    for at in range(0, len(data), size):
        part = data[at:at + size]
        out += bytes([len(part) - 1]) + part
    return out


def wait(ms):
    return bytes([0x80 + ms // 5])


def reader(expected, timeout_ms, *records, verify=True):
    return bytes([expected | (0 if verify else 0x80), timeout_ms // 10]) + b"".join(records)


BASIC = read_response(0x52, bytes(range(24)))
TORQUE = read_response(0x55, bytes([0x13, 0x88] + [0] * 69))

RESPONSE_READER = {
    "identity_in_one_piece": reader(0, 200, pieces(IDENTITY, 128)),
    "identity_byte_by_byte": reader(0, 200, pieces(IDENTITY, 1)),
    "monitor_after_a_wait": reader(1, 500, wait(100), pieces(MONITOR, 5)),
    "basic_then_trailing_bytes": reader(2, 200, pieces(BASIC + bytes([0x52, 0x18]), 7)),
    "torque_split_by_time": reader(5, 300, pieces(TORQUE[:40], 40), wait(150), pieces(TORQUE[40:], 40)),
    "bad_checksum_then_good": reader(1, 200, pieces(MONITOR[:-1] + bytes([0x9C]), 12), pieces(MONITOR, 12)),
    "bad_checksum_twice": reader(0, 200, pieces(IDENTITY_BAD, 19), pieces(IDENTITY_BAD, 19)),
    "bad_checksum_unverified": reader(0, 200, pieces(IDENTITY_BAD, 19), verify=False),
    "garbage_before_the_response": reader(3, 200, pieces(bytes([0xFF, 0x00, 0x55]) + read_response(0x53, bytes(11)), 16),
                                          pieces(read_response(0x53, bytes(11)), 14)),
    "wrong_length_byte": reader(4, 200, pieces(read_response(0x54, bytes(6), length=7), 10)),
    "short_then_time_out": reader(1, 100, pieces(MONITOR[:5], 5), wait(120), pieces(MONITOR[:5], 5), wait(120)),
    "silent": reader(2, 250, wait(200), wait(60)),
    "ack_accepted": reader(6, 200, pieces(ack(0x52, 0x18), 3)),
    "ack_refused": reader(7, 200, pieces(ack(0x53, 0x03), 1)),
    "ack_status_beyond_block": reader(8, 200, pieces(ack(0x54, 0x30), 3), pieces(ack(0x54, 0x06), 3)),
    "ack_bad_checksum": reader(9, 200, pieces(ack(0x55, 0x47, good=False), 3), wait(250)),
    "zero_time_out": reader(1, 0, wait(0), pieces(MONITOR, 12)),
}


# --- fuzz_system_snapshot ---------------------------------------------------------------------
# Places and link targets by their index in SystemSnapshotFuzz.cpp's tables.

PLACE = {"tty_type": 0, "vendor": 1, "product_id": 2, "maker": 3, "product": 4, "status": 5,
         "passwd": 6, "group": 7, "etc_brltty_rules": 8, "mm_rules": 9, "lib_brltty_rules": 10,
         "comm_4242": 11, "fdinfo_4242_3": 12, "comm_77": 13, "dev_ttyUSB0": 14, "ttyS0_type": 15,
         "brltty_program": 16, "vendor_2": 17, "product_id_2": 18,
         "tty_device": 20, "port_driver": 21, "interface_driver": 22, "by_id": 23, "proc_self": 24,
         "fd_4242_3": 25, "fd_77_0": 26, "usb_1_1": 27, "usb_1_2": 28, "dev_ttyACM0": 29,
         "ttyS0_device": 30, "by_id_loop": 31}
TARGET = {"port": 0, "ftdi": 1, "usbfs": 2, "to_ttyUSB0": 3, "pid_4242": 4, "dev_ttyUSB0": 5,
          "ptmx": 6, "usb_1_1": 7, "ttyUSB0": 8, "loop": 9, "device": 10, "usb_1_2": 11,
          "pts_3": 12, "pid_77": 13, "uart": 14, "by_id_loop": 15}
ASKED = {"ttyUSB0": 0, "by_id": 1, "ttyS0": 2, "pts_3": 3, "rfcomm0": 4, "ttyACM0": 5,
         "dotted": 6, "empty": 7, "relative": 8, "loop": 9}


def put(place, text):
    data = text.encode("utf-8") if isinstance(text, str) else text
    assert len(data) < 256
    return bytes([PLACE[place], len(data)]) + data


def link(place, target):
    return bytes([PLACE[place], TARGET[target]])


def system(asked, *records):
    return bytes([ASKED[asked]]) + b"".join(records)


STATUS = "Name:\tambrel\nUid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\n" \
         "Groups:\t24 27 1000\n"
ADAPTER = [put("dev_ttyUSB0", ""), link("tty_device", "port"), link("port_driver", "ftdi"),
           put("vendor", "0403\n"), put("product_id", "6001\n"), put("maker", "FTDI\n"),
           put("product", "FT232R USB UART\n")]
ACCOUNT = [put("status", STATUS), put("passwd", "root:x:0:0:root:/root:/bin/sh\n"
                                                "tech:x:1000:1000::/home/tech:/bin/bash\n"),
           put("group", "root:x:0:\ndialout:x:20:tech\nplugdev:x:46:\ntech:x:1000:\n")]

SYSTEM = {
    "usb_adapter_ok": system("ttyUSB0", *ADAPTER, *ACCOUNT, link("by_id", "to_ttyUSB0"),
                             link("proc_self", "pid_77"), put("comm_77", "ambrel\n")),
    "held_by_another_program": system("by_id", *ADAPTER, *ACCOUNT, link("by_id", "to_ttyUSB0"),
                                      link("proc_self", "pid_77"), put("comm_4242", "minicom\n"),
                                      link("fd_4242_3", "dev_ttyUSB0")),
    "brltty_claims_the_adapter": system(
        "ttyUSB0", *ADAPTER, *ACCOUNT, put("brltty_program", ""),
        put("etc_brltty_rules", 'ENV{PRODUCT}=="403/6001/*", ENV{BRLTTY_BRAILLE_DRIVER}="bm"\n'
                                'ATTRS{idVendor}=="0403", ATTRS{idProduct}=="6001", GOTO="brltty"\n'),
        put("comm_4242", "brltty\n")),
    "modem_manager_told": system(
        "ttyUSB0", *ADAPTER, *ACCOUNT, put("comm_4242", "ModemManager\n"),
        put("mm_rules", '# comment ATTRS{idVendor}=="0403"\nATTRS{idVendor}=="0403", '
                        'ATTRS{idProduct}=="6001", ENV{ID_MM_DEVICE_IGNORE}="1"\n')),
    "adapter_without_port": system("ttyACM0", *ACCOUNT, link("usb_1_2", "usb_1_2"),
                                   put("vendor_2", "1a86\n"), put("product_id_2", "7523\n"),
                                   put("lib_brltty_rules", 'ENV{PRODUCT}=="1a86/7523/*"\n')),
    "pseudo_terminal_with_its_other_end": system(
        "pts_3", *ACCOUNT, link("proc_self", "pid_77"), put("comm_4242", "ambrel-sim\n"),
        link("fd_4242_3", "ptmx"), put("fdinfo_4242_3", "pos:\t0\nflags:\t02\ntty-index:\t3\n")),
    "built_in_port_without_uart": system("ttyS0", *ACCOUNT, link("ttyS0_device", "uart"),
                                         put("ttyS0_type", "0\n")),
    "link_loops": system("loop", link("by_id_loop", "by_id_loop"), link("tty_device", "device"),
                         link("dev_ttyACM0", "ttyUSB0"), link("proc_self", "loop")),
    "broken_files": system("dotted", put("status", b"Uid:\xff\xfe\nGid:\n"),
                           put("group", b"::::\n:x:\x00:a,b,,\n"), put("passwd", b"\n\n:"),
                           put("vendor", b"\xff" * 40), link("tty_device", "port")),
    "nothing_there": system("empty"),
}

# --- fuzz_report_html ------------------------------------------------------------------------
# Texts: a length byte and the text's UTF-8 (ReportHtmlFuzz.cpp).


def text(value):
    data = value.encode("utf-8") if isinstance(value, str) else value
    assert len(data) < 256
    return bytes([len(data)]) + data


def short(value):  # the identity's texts: at most 7 bytes
    data = value.encode("latin-1")
    assert len(data) < 8
    return bytes([len(data)]) + data


def number(value):
    return bytes([(value >> 8) & 0xFF, value & 0xFF])


def report(header, program="Ambrel 2.0.0", port="/dev/ttyUSB0", values_source="Read Flash",
           before_source="", offset_minutes=60, flags=1, identity=("VCTL", "SIM1", "1.2", "1.0.0.3"),
           voltage=2, current=25, speed=9600, values=b"", samples=b""):
    data = b"".join(text(t) for t in header) + text(program) + text(port) + text(values_source)
    data += text(before_source) + number(offset_minutes) + bytes([flags])
    if flags & 1:
        data += b"".join(short(t) for t in identity) + number(voltage) + number(current)
        data += number(speed)
    return data + values + samples


def field_values(count, text_of=lambda i: str(i), position_of=lambda i: i % 5, shown_same=True,
                 before=False):
    data = b""
    for i in range(count):
        value = text_of(i).encode("utf-8")[:11]
        data += bytes([len(value)]) + value + bytes([position_of(i) & 0xFF])
        data += bytes([1 if shown_same else 0])
        if not shown_same:
            data += bytes([1]) + b"7" + bytes([0])
        if before:
            data += bytes([1]) + b"3" + bytes([1])
    return data


def samples(count):
    return b"".join(bytes([10, i % 50, i % 3, 20 + i % 7, 30, 50 + i % 100]) for i in range(count))


HEADER = ("Kelvor Bikes", "12 Main Street\nSpringfield", "Dana", "Job 4711", "Brakes checked.")
REPORT = {
    "plain_report": report(HEADER, values=field_values(102)),
    "markup_in_every_text": report(
        ("<b>Shop</b> & <i>Co</i>", "<script>alert(1)</script>", "\"Dana\" <dana@example.org>",
         "&amp; &#60; &lt;", "line one\r\nline two\n<br>three"),
        program="<h1>x</h1>", port="</td></tr></table>", values_source="<!-- -->",
        before_source="<img src=x>", flags=1 | 2, values=field_values(102, lambda i: "<%d>" % i,
                                                                       before=True)),
    "without_controller": report(HEADER, flags=0, values=field_values(20)),
    "legacy_with_changes": report(HEADER, flags=1 | 2 | 8, values=field_values(42, before=True)),
    "unwritten_values": report(HEADER, values=field_values(102, shown_same=False)),
    "lists_out_of_range": report(HEADER, values=field_values(102, position_of=lambda i: 200 + i)),
    "torque_samples_with_chart": report(HEADER, flags=1 | 4, values=field_values(102),
                                        samples=samples(120)),
    "one_torque_sample": report(HEADER, flags=1 | 4, values=field_values(102), samples=samples(1)),
    "broken_utf8_and_controls": report(
        (b"\xff\xfe\xc3", b"\x00\x01\x1b[31m", "\u2028\ufdd0\ufeff", "\t\r", "\U0001F6B2"),
        identity=("\x00AB", "\xff", "", "9"), voltage=-1, current=-32768, speed=-5,
        offset_minutes=-720),
    "empty": b"",
}

# --- fuzz_field_match ------------------------------------------------------------------------
# The pages' bits (Basic 1, Pedal Assist 2, Throttle Handle 4, Torque 8), then the text.

FIELD_MATCH = {
    "label_plain_spelling": b"\x0fWheel Diameter",
    "label_shown_spelling": b"\x0fWheel Diameler(Inch):",
    "file_key": b"\x0flc",
    "heading_and_column": b"\x08spd 80",
    "only_list_of_names": b"\x07LC,Wheel Diameter,,SMS",
    "key_on_two_pages": b"\x06Assit3 Limit Current",
    "no_pages": b"\x00Limited Current",
    "punctuation_only": b"\x0f(:) -- !",
    "bytes_beyond_ascii": b"\x0f\xc3\xa9\xff\xfe Spd\xe2\x80\xa8",
    "description_words": b"\x0fbattery voltage",
}


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    for name, data in DISPATCHER.items():
        write("fuzz_dispatcher", name, data)
    for name, data in RESPONSE_READER.items():
        write("fuzz_response_reader", name, data)
    for name, text in PARAMETER_FILES.items():
        write("fuzz_parameter_file", name, text)
    for name, (writes, content) in INI.items():
        count = len(writes) // 3
        write("fuzz_ini_roundtrip", name, bytes([count]) + writes[: count * 3] + content.encode("latin-1"))
    for name, data in SYSTEM.items():
        write("fuzz_system_snapshot", name, data)
    for name, data in REPORT.items():
        write("fuzz_report_html", name, data)
    for name, data in FIELD_MATCH.items():
        write("fuzz_field_match", name, data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
