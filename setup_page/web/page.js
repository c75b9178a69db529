// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code
// (TallowmarkHost); this file holds the page's sections and starts it.

// --- the settings file -------------------------------------------------------

// One row for each setting, made once; later reports change only what differs.
function renderReport() {
    const report = engine.plugin.report();
    const fields = new Map(engine.plugin.settingNames());
    const status = report.file.status === "ok" ? "" : report.file.message;
    setText($("file-status"), (state.edited ? "Edited on this page" : `Read from ${state.fileName}`) +
        (status ? `: ${status}` : "."));
    const body = $("report").tBodies[0];
    report.settings.forEach((entry, i) => {
        const row = body.rows[i] || body.insertRow();
        if (row.cells.length === 0) {
            row.dataset.name = entry.name;
            row.insertCell().textContent = entry.name;
            row.insertCell().className = "text";
            row.insertCell();
            row.insertCell().className = "notes";
        }
        const [, text, value, notes] = row.cells;
        row.className = entry.reasons.length ? "problem" : "";
        setText(text, !entry.found ? "(no element)" : entry.text === "" ? "(no text first)" : entry.text);
        const field = fields.get(entry.name);
        setText(value, shown(engine.settings[field], field));
        const codes = entry.reasons.map((reason) => reason.code + ":" + reason.message).join("\n");
        if (notes.dataset.reasons !== codes) {
            notes.dataset.reasons = codes;
            notes.textContent = "";
            for (const reason of entry.reasons) {
                const p = document.createElement("p");
                p.dataset.code = reason.code;
                p.textContent = reason.message;
                notes.appendChild(p);
            }
        }
    });
}

// Sets an element's text only when it changes, so that a drag step leaves
// the rest of the page as it is.
function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
}

// --- trying it -----------------------------------------------------------

function updatePhase() {
    const previous = engine.phase;
    if (!engine.drewThisFrame) {
        engine.phase = { phase: "hidden", alpha: 0 };
    } else {
        const held = state.holdButton || state.pressedKeys.has(engine.settings.showIndicatorKey);
        // The fade starts at 2.0 and passes 1.0 half-way; a 1.0 after
        // fading has begun still belongs to the fade.
        const fading = !held && (engine.lastDraw.alpha !== 1 || previous.phase === "fading");
        engine.phase = { phase: fading ? "fading" : "full", alpha: engine.lastDraw.alpha };
    }
    const phase = engine.phase;
    $("phase").textContent = phase.phase === "hidden" ? "hidden" :
        `${phase.phase}, opacity passed ${phase.alpha.toFixed(3)}`;
}

function frame() {
    engine.drewThisFrame = false;
    const plugin = engine.plugin;
    if (plugin.runFrame() === false && plugin.stopped()) {
        $("engine-status").textContent = `The engine stopped: ${plugin.stopped()}`;
    }
    updatePhase();
    renderScreen();
    requestAnimationFrame(frame);
}

// --- controls ----------------------------------------------------------------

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

    const hold = $("hold");
    const press = (down) => {
        state.holdButton = down;
        hold.classList.toggle("held", down);
    };
    hold.addEventListener("pointerdown", (event) => { event.preventDefault(); press(true); });
    hold.addEventListener("pointerup", () => press(false));
    hold.addEventListener("pointerleave", () => press(false));

    $("save").addEventListener("click", () => {
        const text = engine.plugin.fileText(engine.settings);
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
}

async function start() {
    await Promise.all(Object.entries(batteryImages).map(([percent, url]) => new Promise((resolve) => {
        const image = new Image();
        image.onload = resolve;
        image.onerror = resolve;
        image.src = url;
        images[percent] = image;
    })));
    const module = Uint8Array.from(atob(engineBase64), (c) => c.charCodeAt(0));
    await TallowmarkHost.compile(module);
    state.fileBytes = new TextEncoder().encode(sampleSettings);
    restart();
    setUpControls();
    setUpNumbers();
    setUpKeys();
    setUpDragging();
    $("engine-status").textContent = `The plug-in's own code, ${module.length} bytes of WebAssembly, runs on ` +
        "this page; nothing is sent anywhere.";
    requestAnimationFrame(frame);
    // For the benchmark: when the page became usable, after navigation.
    performance.mark("tallowmark-ready");
    resolveReady();
}

start().catch((error) => {
    $("engine-status").textContent = `The engine could not start: ${error}`;
    throw error;
});
