// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code
// (TallowmarkHost); this file is the page around it and the game's side of
// drawing: it renders each draw request as the game renders drawTexture.
"use strict";

(() => {
    const SCREENS = [
        ["16:9", [[1280, 720], [1366, 768], [1600, 900], [1920, 1080], [2560, 1440], [3840, 2160]]],
        ["16:10", [[1280, 800], [1440, 900], [1680, 1050], [1920, 1200], [2560, 1600]]],
        ["21:9", [[2560, 1080], [3440, 1440], [3840, 1600]]],
        ["32:9", [[3840, 1080], [5120, 1440]]],
        ["4:3", [[1024, 768], [1280, 960], [1600, 1200]]],
    ];
    const COMMON_SIZES = SCREENS.flatMap(([, sizes]) => sizes);
    const MODULE_FILE_NAME = "C:\\Games\\Grand Theft Auto V\\Tallowmark.asi";
    // Ten minutes of uptime when the page opens, so the indicator starts hidden.
    const clockStart = 600000 - performance.now();
    const tick = () => Math.floor(performance.now() + clockStart);

    const $ = (id) => document.getElementById(id);
    const canvas = $("screen");
    const context = canvas.getContext("2d");

    const state = {
        fileBytes: null,
        fileName: "the sample settings",
        edited: false,
        screen: { width: 1920, height: 1080 },
        screenshot: null,
        charge: 47,
        noReading: false,
        battery: null,
        holdButton: false,
        pressedKeys: new Set(),
        capturingKey: false,
    };
    let plugin = null;
    let settings = null;
    let probeDraw = null;
    let requests = [];
    let lastDraw = null;
    let drewThisFrame = false;
    let phase = { phase: "hidden", alpha: 0 };
    let scene = null;
    let resolveReady;
    const ready = new Promise((resolve) => { resolveReady = resolve; });
    const images = {};

    // --- the plug-in's world as this page gives it ---------------------------

    function chargeNow() {
        if (state.battery) return Math.round(state.battery.level * 100);
        return state.noReading ? 255 : state.charge;
    }

    function world(overrides) {
        return Object.assign({
            files: state.fileBytes ? { "Tallowmark.xml": state.fileBytes } : {},
            tick,
            keyDown: (code) => state.pressedKeys.has(code) || (state.holdButton && settings !== null &&
                                                                code === settings.showIndicatorKey),
            power: () => ({ ok: true, percent: chargeNow() }),
            aspectRatio: () => Math.fround(state.screen.width / state.screen.height),
            moduleFileName: MODULE_FILE_NAME,
            onDraw: (request) => {
                requests = requests.filter((r) => r.id !== request.id || r.instance !== request.instance);
                requests.push(request);
                lastDraw = request;
                drewThisFrame = true;
            },
        }, overrides);
    }

    // A separate load of the plug-in for one file, to read it or describe it.
    function loadOnce(bytes) {
        const once = TallowmarkHost.load(world({
            files: bytes ? { "Tallowmark.xml": bytes } : {},
            onDraw: () => {},
        }));
        once.runFrame();
        return once;
    }

    // The draw request the plug-in makes for the current settings, from a
    // load that sees the key held: what the game would be asked to draw.
    function probe() {
        let request = null;
        const once = TallowmarkHost.load(world({
            keyDown: () => true,
            onDraw: (r) => { request = r; },
        }));
        once.runFrame();
        once.unload();
        return request;
    }

    function restart() {
        if (plugin) plugin.unload();
        requests = [];
        lastDraw = null;
        plugin = TallowmarkHost.load(world({}));
        plugin.runFrame();
        settings = plugin.settings();
        probeDraw = probe();
        renderReport();
        renderNumbers();
        renderKey();
        renderBox();
        renderWarnings();
        $("saved-text").textContent = plugin.fileText(settings);
    }

    // --- the settings file ---------------------------------------------------

    function setFile(bytes, name) {
        state.fileBytes = bytes;
        state.fileName = name;
        state.edited = false;
        restart();
    }

    // Writes the values into a file as the page saves it, optionally with one
    // element's text as the player typed it, and reloads the plug-in.
    function setValues(values, typed) {
        const next = Object.assign({}, settings, values);
        let text = plugin.fileText(next);
        if (typed) {
            const escaped = typed.text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
            text = text.replace(new RegExp(`<${typed.name}>[^<]*</${typed.name}>`),
                                `<${typed.name}>${escaped}</${typed.name}>`);
        }
        state.fileBytes = new TextEncoder().encode(text);
        state.edited = true;
        restart();
    }

    const FIELDS = [
        ["SHOW_INDICATOR_KEY", "showIndicatorKey"], ["SIZE_X", "sizeX"], ["SIZE_Y", "sizeY"],
        ["POS_X", "posX"], ["POS_Y", "posY"],
    ];

    function shown(value, key) {
        if (key === "showIndicatorKey") {
            const name = plugin.keyName(value);
            return `${value} (0x${(value >>> 0).toString(16).toUpperCase()}${name ? ", " + name : ", no key"})`;
        }
        return plugin.fileText(Object.assign({}, settings, { [key]: value }))
            .match(new RegExp(`<${FIELDS.find((f) => f[1] === key)[0]}>([^<]*)<`))[1];
    }

    function renderReport() {
        const report = plugin.report();
        const status = report.file.status === "ok" ? "" : report.file.message;
        $("file-status").textContent = (state.edited ? "Edited on this page" : `Read from ${state.fileName}`) +
            (status ? `: ${status}` : ".");
        const body = $("report").tBodies[0];
        body.textContent = "";
        for (const entry of report.settings) {
            const key = FIELDS.find((f) => f[0] === entry.name)[1];
            const row = body.insertRow();
            row.dataset.name = entry.name;
            row.className = entry.reasons.length ? "problem" : "";
            row.insertCell().textContent = entry.name;
            const text = row.insertCell();
            text.className = "text";
            text.textContent = !entry.found ? "(no element)" : entry.text === "" ? "(no text first)" : entry.text;
            row.insertCell().textContent = shown(settings[key], key);
            const notes = row.insertCell();
            notes.className = "notes";
            for (const reason of entry.reasons) {
                const p = document.createElement("p");
                p.dataset.code = reason.code;
                p.textContent = reason.message;
                notes.appendChild(p);
            }
        }
    }

    function renderNumbers() {
        for (const [name, key] of FIELDS.slice(1)) {
            const input = $(name.toLowerCase().replace("_", "-"));
            if (document.activeElement !== input) input.value = shown(settings[key], key);
        }
    }

    // --- where the game draws ------------------------------------------------

    // The screen rectangle of a draw request, as the game lays out drawTexture:
    // the width a fraction of the screen width, the height a fraction of the
    // screen height scaled by the aspect ratio, placed by its centre point.
    function boxOf(request, width, height) {
        const aspect = Math.fround(width / height);
        const boxWidth = request.sizeX * width;
        const boxHeight = request.sizeY * aspect * height;
        return {
            left: request.posX * width - request.centreX * boxWidth,
            top: request.posY * height - request.centreY * boxHeight,
            width: boxWidth,
            height: boxHeight,
        };
    }

    function makeScene(width, height) {
        const off = document.createElement("canvas");
        off.width = width;
        off.height = height;
        const g = off.getContext("2d");
        const horizon = Math.floor(height * 2 / 3);
        const sky = g.createLinearGradient(0, 0, 0, horizon);
        sky.addColorStop(0, "rgb(96,126,168)");
        sky.addColorStop(1, "rgb(156,180,204)");
        g.fillStyle = sky;
        g.fillRect(0, 0, width, horizon);
        g.fillStyle = "rgb(58,60,62)";
        g.fillRect(0, horizon, width, height - horizon);
        const unit = Math.max(1, Math.floor(width / 64));
        for (let x = 0, i = 0; x < width; i++) {
            const blockWidth = unit * (2 + (i * 7) % 3);
            const blockHeight = height / 12 + ((i * 2654435761) % 9973 % 7) * (height / 28);
            const shade = 44 + (i % 3) * 6;
            g.fillStyle = `rgb(${shade},${shade + 4},${shade + 14})`;
            g.fillRect(x, horizon - blockHeight, blockWidth, blockHeight);
            x += blockWidth;
        }
        return off;
    }

    function renderScreen() {
        const { width, height } = state.screen;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            scene = null;
        }
        if (state.screenshot) {
            context.drawImage(state.screenshot, 0, 0, width, height);
        } else {
            if (!scene) scene = makeScene(width, height);
            context.drawImage(scene, 0, 0);
        }
        // Requests live for their time from when they were made; lower levels first.
        const now = tick();
        requests = requests.filter((r) => ((now - r.tick) >>> 0) < Math.max(r.timeMs, 0));
        for (const request of [...requests].sort((a, b) => a.level - b.level)) {
            const image = images[(request.path.match(/battery-(\d+)\.png$/) || [])[1]];
            if (!image) continue;
            const box = boxOf(request, width, height);
            context.globalAlpha = Math.min(1, Math.max(0, request.alpha));
            context.drawImage(image, box.left, box.top, box.width, box.height);
            context.globalAlpha = 1;
        }
    }

    function renderBox() {
        const element = $("box");
        if (!probeDraw) {
            element.hidden = true;
            return;
        }
        element.hidden = false;
        const box = boxOf(probeDraw, state.screen.width, state.screen.height);
        const scale = canvas.clientWidth / state.screen.width;
        element.style.left = `${box.left * scale}px`;
        element.style.top = `${box.top * scale}px`;
        element.style.width = `${Math.max(2, box.width * scale)}px`;
        element.style.height = `${Math.max(2, box.height * scale)}px`;
    }

    // Off by more than half a pixel: the sample's top edge lies on the screen's
    // edge, give or take the rounding of single-precision arithmetic.
    function offScreen(box, width, height) {
        const slack = 0.5;
        return box.left < -slack || box.top < -slack || box.left + box.width > width + slack ||
               box.top + box.height > height + slack;
    }

    function renderWarnings() {
        const messages = [];
        if (probeDraw) {
            const { width, height } = state.screen;
            if (offScreen(boxOf(probeDraw, width, height), width, height)) {
                messages.push(`At ${width}×${height} the image lies partly or wholly off the screen.`);
            } else {
                const off = COMMON_SIZES.filter(([w, h]) => offScreen(boxOf(probeDraw, w, h), w, h));
                if (off.length) {
                    messages.push(`At ${off.map(([w, h]) => `${w}×${h}`).join(", ")} the image lies partly off ` +
                                  "the screen.");
                }
            }
            if (!(probeDraw.sizeX > 0) || !(probeDraw.sizeY > 0)) messages.push("With a size of 0 nothing shows.");
        }
        $("warnings").textContent = messages.join(" ");
    }

    // Dragging the box moves the centre by the same fraction of the screen;
    // dragging its corner scales SIZE_X and SIZE_Y with the box's width and height.
    function setUpDragging() {
        const element = $("box");
        let drag = null;
        element.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            element.setPointerCapture(event.pointerId);
            drag = {
                x: event.clientX, y: event.clientY, resize: event.target === $("corner"),
                start: Object.assign({}, settings), box: boxOf(probeDraw, state.screen.width, state.screen.height),
            };
        });
        element.addEventListener("pointermove", (event) => {
            if (!drag) return;
            const scale = state.screen.width / canvas.clientWidth;
            const dx = (event.clientX - drag.x) * scale, dy = (event.clientY - drag.y) * scale;
            const s = drag.start;
            if (!drag.resize) {
                setValues({
                    posX: Math.fround(s.posX + dx / state.screen.width),
                    posY: Math.fround(s.posY + dy / state.screen.height),
                });
                return;
            }
            // The centre stays put, so the corner moves by half the growth.
            const width = Math.max(2, drag.box.width + 2 * dx);
            const height = $("keep-shape").checked ? width * 9 / 5 : Math.max(2, drag.box.height + 2 * dy);
            const sizeX = drag.box.width > 0 ? s.sizeX * width / drag.box.width : width / state.screen.width;
            const sizeY = drag.box.height > 0 ? s.sizeY * height / drag.box.height : height / state.screen.width;
            setValues({ sizeX: Math.fround(sizeX), sizeY: Math.fround(sizeY) });
        });
        const end = () => { drag = null; };
        element.addEventListener("pointerup", end);
        element.addEventListener("pointercancel", end);
    }

    // --- the show key --------------------------------------------------------

    // The Windows virtual-key code of a browser key event. Letters and digits
    // follow the keyboard layout, as Windows' codes do; other keys go by their
    // physical position. Left and right Shift, Ctrl and Alt give the code that
    // either side holds down.
    const CODES = {
        Backspace: 0x08, Tab: 0x09, Enter: 0x0D, NumpadEnter: 0x0D, ShiftLeft: 0x10, ShiftRight: 0x10,
        ControlLeft: 0x11, ControlRight: 0x11, AltLeft: 0x12, AltRight: 0x12, Pause: 0x13, CapsLock: 0x14,
        Escape: 0x1B, Space: 0x20, PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24, ArrowLeft: 0x25,
        ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, PrintScreen: 0x2C, Insert: 0x2D, Delete: 0x2E,
        MetaLeft: 0x5B, MetaRight: 0x5C, ContextMenu: 0x5D, NumpadMultiply: 0x6A, NumpadAdd: 0x6B,
        NumpadSubtract: 0x6D, NumpadDecimal: 0x6E, NumpadDivide: 0x6F, NumLock: 0x90, ScrollLock: 0x91,
        Semicolon: 0xBA, Equal: 0xBB, Comma: 0xBC, Minus: 0xBD, Period: 0xBE, Slash: 0xBF, Backquote: 0xC0,
        BracketLeft: 0xDB, Backslash: 0xDC, BracketRight: 0xDD, Quote: 0xDE,
    };

    function virtualKey(event) {
        let match;
        if ((match = /^Numpad([0-9])$/.exec(event.code))) return 0x60 + Number(match[1]);
        if (/^[a-z0-9]$/i.test(event.key)) return event.key.toUpperCase().charCodeAt(0);
        if ((match = /^Key([A-Z])$/.exec(event.code))) return match[1].charCodeAt(0);
        if ((match = /^Digit([0-9])$/.exec(event.code))) return 0x30 + Number(match[1]);
        if ((match = /^F([0-9]+)$/.exec(event.code)) && Number(match[1]) <= 24) return 0x6F + Number(match[1]);
        return CODES[event.code] || 0;
    }

    function renderKey() {
        const code = settings.showIndicatorKey;
        const name = plugin.keyName(code);
        const text = `${name || "no key"} (0x${(code >>> 0).toString(16).toUpperCase()})`;
        $("key-current").textContent = text;
        $("key-hint").textContent = name || "the key";
        $("key-list").value = String(code);
    }

    function setKey(code, how) {
        $("key-note").textContent = how || "";
        setValues({ showIndicatorKey: code });
    }

    function setUpKeys() {
        const list = $("key-list");
        for (let code = 1; code < 255; code++) {
            const name = plugin.keyName(code);
            if (!name) continue;
            const option = document.createElement("option");
            option.value = String(code);
            option.textContent = `${name} (0x${code.toString(16).toUpperCase()})`;
            list.appendChild(option);
        }
        list.addEventListener("change", () => setKey(Number(list.value), ""));
        $("key-capture").addEventListener("click", () => {
            state.capturingKey = true;
            $("key-capture").textContent = "now press it…";
        });
        window.addEventListener("keydown", (event) => {
            const code = virtualKey(event);
            if (state.capturingKey) {
                event.preventDefault();
                state.capturingKey = false;
                $("key-capture").textContent = "press the key you want…";
                if (code === 0) {
                    setKey(settings.showIndicatorKey, `The browser reports that key as "${event.code || event.key}",` +
                           " which has no Windows key code here: choose it from the list.");
                } else {
                    setKey(code, `${event.code || event.key} is Windows key code 0x${code.toString(16).toUpperCase()}.`);
                }
                return;
            }
            if (event.target instanceof HTMLInputElement && event.target.type === "text") return;
            if (code !== 0) state.pressedKeys.add(code);
            if (settings && code === settings.showIndicatorKey) event.preventDefault();
        });
        window.addEventListener("keyup", (event) => state.pressedKeys.delete(virtualKey(event)));
        window.addEventListener("blur", () => state.pressedKeys.clear());
    }

    // --- trying it -----------------------------------------------------------

    function updatePhase() {
        if (!drewThisFrame) {
            phase = { phase: "hidden", alpha: 0 };
        } else {
            const held = state.holdButton || state.pressedKeys.has(settings.showIndicatorKey);
            // The fade starts at 2.0 and passes 1.0 half-way; a 1.0 after
            // fading has begun still belongs to the fade.
            const fading = !held && (lastDraw.alpha !== 1 || phase.phase === "fading");
            phase = { phase: fading ? "fading" : "full", alpha: lastDraw.alpha };
        }
        $("phase").textContent = phase.phase === "hidden" ? "hidden" :
            `${phase.phase}, opacity passed ${phase.alpha.toFixed(3)}`;
    }

    function frame() {
        drewThisFrame = false;
        if (plugin.runFrame() === false && plugin.stopped()) {
            $("engine-status").textContent = `The engine stopped: ${plugin.stopped()}`;
        }
        updatePhase();
        renderScreen();
        requestAnimationFrame(frame);
    }

    // --- controls ------------------------------------------------------------

    function setScreen(width, height) {
        state.screen = { width, height };
        restart();
    }

    function setUpControls() {
        const select = $("screen-size");
        for (const [ratio, sizes] of SCREENS) {
            const group = document.createElement("optgroup");
            group.label = ratio;
            for (const [w, h] of sizes) {
                const option = document.createElement("option");
                option.value = `${w}x${h}`;
                option.textContent = `${w} × ${h} (${ratio})`;
                group.appendChild(option);
            }
            select.appendChild(group);
        }
        const custom = document.createElement("option");
        custom.value = "custom";
        custom.textContent = "custom…";
        select.appendChild(custom);
        select.value = "1920x1080";
        const readCustom = () => {
            const w = Math.round(Number($("custom-width").value)), h = Math.round(Number($("custom-height").value));
            if (w >= 16 && h >= 16 && w <= 16384 && h <= 16384) setScreen(w, h);
        };
        select.addEventListener("change", () => {
            $("custom-size").hidden = select.value !== "custom";
            if (select.value === "custom") return readCustom();
            const [w, h] = select.value.split("x").map(Number);
            setScreen(w, h);
        });
        $("custom-width").addEventListener("change", readCustom);
        $("custom-height").addEventListener("change", readCustom);

        $("background").addEventListener("change", () => {
            if ($("background").value === "screenshot") {
                $("screenshot-input").click();
            } else {
                state.screenshot = null;
            }
        });
        $("screenshot-input").addEventListener("change", async () => {
            const file = $("screenshot-input").files[0];
            if (!file) return;
            state.screenshot = await createImageBitmap(file);
            // A screenshot sets the screen size.
            select.value = "custom";
            $("custom-size").hidden = false;
            $("custom-width").value = state.screenshot.width;
            $("custom-height").value = state.screenshot.height;
            setScreen(state.screenshot.width, state.screenshot.height);
        });

        const charge = $("charge");
        const showCharge = () => {
            $("charge-value").textContent = state.battery ? `${chargeNow()} % (this computer)` :
                state.noReading ? "no reading" : `${state.charge} %`;
        };
        charge.addEventListener("input", () => {
            state.charge = Number(charge.value);
            state.battery = null;
            showCharge();
        });
        $("no-reading").addEventListener("change", () => {
            state.noReading = $("no-reading").checked;
            state.battery = null;
            showCharge();
        });
        if (navigator.getBattery) {
            $("own-battery").hidden = false;
            $("own-battery").addEventListener("click", async () => {
                state.battery = await navigator.getBattery();
                showCharge();
            });
        }
        showCharge();

        for (const [name, key] of FIELDS.slice(1)) {
            const input = $(name.toLowerCase().replace("_", "-"));
            input.addEventListener("change", () => setValues({}, { name, text: input.value, key }));
        }

        const hold = $("hold");
        const press = (down) => {
            state.holdButton = down;
            hold.classList.toggle("held", down);
        };
        hold.addEventListener("pointerdown", (event) => { event.preventDefault(); press(true); });
        hold.addEventListener("pointerup", () => press(false));
        hold.addEventListener("pointerleave", () => press(false));

        $("save").addEventListener("click", () => {
            const text = plugin.fileText(settings);
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([text], { type: "application/xml" }));
            link.download = "Tallowmark.xml";
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        });

        const drop = $("drop");
        const readFile = async (file) => setFile(new Uint8Array(await file.arrayBuffer()), file.name);
        $("file-input").addEventListener("change", () => {
            if ($("file-input").files[0]) readFile($("file-input").files[0]);
        });
        drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
        drop.addEventListener("dragleave", () => drop.classList.remove("over"));
        drop.addEventListener("drop", (event) => {
            event.preventDefault();
            drop.classList.remove("over");
            if (event.dataTransfer.files[0]) readFile(event.dataTransfer.files[0]);
        });
        window.addEventListener("resize", renderBox);
    }

    // --- start ---------------------------------------------------------------

    async function start() {
        await Promise.all(Object.entries(batteryImages).map(([percent, url]) => new Promise((resolve) => {
            const image = new Image();
            image.onload = resolve;
            image.onerror = resolve;
            image.src = url;
            images[percent] = image;
        })));
        const engine = Uint8Array.from(atob(engineBase64), (c) => c.charCodeAt(0));
        await TallowmarkHost.compile(engine);
        state.fileBytes = new TextEncoder().encode(sampleSettings);
        restart();
        setUpControls();
        setUpKeys();
        setUpDragging();
        $("engine-status").textContent = `The plug-in's own code, ${engine.length} bytes of WebAssembly, runs on ` +
            "this page; nothing is sent anywhere.";
        requestAnimationFrame(frame);
        resolveReady();
    }

    // A small interface for tests and power users.
    window.tallowmark = {
        ready,
        // The five values the plug-in stores for a file's bytes (a Uint8Array).
        readSettings: (bytes) => loadOnce(bytes).settings(),
        // The page's description of a file: per setting the text found and the reasons.
        report: (bytes) => loadOnce(bytes).report(),
        keyName: (code) => plugin.keyName(code),
        // Loads a file as if the player had dropped it on the page.
        load: (bytes, name) => setFile(bytes, name || "a file"),
        settings: () => Object.assign({}, settings),
        setSettings: (values) => setValues(values),
        fileText: () => plugin.fileText(settings),
        setScreen: (width, height) => setScreen(width, height),
        setCharge: (percent) => {
            state.battery = null;
            state.noReading = percent === 255;
            if (percent !== 255) state.charge = percent;
        },
        hold: (down) => { state.holdButton = down; },
        phase: () => Object.assign({}, phase),
        lastDraw: () => (lastDraw ? Object.assign({}, lastDraw) : null),
        // Where the game would draw the image for the current settings, in screen pixels.
        drawBox: () => (probeDraw ? boxOf(probeDraw, state.screen.width, state.screen.height) : null),
        warnings: () => $("warnings").textContent,
    };

    start().catch((error) => {
        $("engine-status").textContent = `The engine could not start: ${error}`;
        throw error;
    });
})();
