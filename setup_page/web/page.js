// The setup page: shows what the plug-in reads from a settings file and why,
// draws the battery where the game would, lets the player move, resize and
// try it, and saves a file the plug-in reads back as shown. Every value,
// reason, file text and draw request comes from the plug-in's own code
// (TallowmarkHost); this file holds the page's sections and starts it.

// --- the settings file -------------------------------------------------------

// One row for each setting, made once; later reports change only what differs.
function renderReport() {
    const report = engine.report;
    const fields = new Map(engine.plugin.settingNames());
    const message = report.file.message;
    setText($("file-status"), (state.edited ? "Edited on this page" : `Read from ${state.fileName}`) +
        (message ? `: ${message}` : "."));
    $("file-status").classList.toggle("warning", report.file.code !== "ok");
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
    // The words say what the player sees and change only with the phase, so
    // that a screen reader announces each change once; the numbers are beside them.
    const phase = engine.phase;
    setText($("phase"), PHASE_WORDS[phase.phase]);
    setText($("opacity"), phase.phase === "hidden" ? "" :
        `(opacity passed ${phase.alpha.toFixed(3)}, drawn as ${engine.plugin.shownOpacity(phase.alpha).toFixed(3)})`);
    $("box").classList.toggle("showing", phase.phase !== "hidden");
}

const PHASE_WORDS = {
    full: "showing",
    fading: "let go: stays solid a moment, then fades out by 3 s",
    hidden: "hidden",
};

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

// --- saving ------------------------------------------------------------------

function download(text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/xml" }));
    link.download = "Tallowmark.xml";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// Into the game folder when one was opened to save into, else a download.
async function save() {
    const text = engine.plugin.fileText(engine.settings);
    const folder = folderCheck.pickedFolder;
    // Saved all the same, since the player may mean it, but said plainly.
    const problems = settingsProblems(engine.report, engine.settings);
    const warning = problems.length ? ` Note: with these settings nothing shows in the game (${problems.join("; ")}).` : "";
    if (!folder) {
        download(text);
        $("save-status").textContent = "Downloaded Tallowmark.xml: put it in the game folder, next to GTA5.exe." +
            warning;
        return;
    }
    try {
        $("save-status").textContent = (await saveIntoFolder(folder, text)) + warning;
    } catch (error) {
        download(text);
        $("save-status").textContent = `The page could not write into ${folder.name} (${error.message || error}); ` +
            "Windows may keep that folder for administrators, as it keeps Program Files. It downloaded " +
            `Tallowmark.xml instead: copy it into ${folder.name}, next to GTA5.exe.` + warning;
    }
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
    // A size outside 16 to 16384 is marked and said, and the screen stays as it was.
    const readCustom = () => {
        const sizes = ["custom-width", "custom-height"].map((id) => Math.round(Number($(id).value)));
        let valid = true;
        ["custom-width", "custom-height"].forEach((id, i) => {
            const ok = sizes[i] >= 16 && sizes[i] <= 16384;
            $(id).setAttribute("aria-invalid", String(!ok));
            valid = valid && ok;
        });
        $("custom-size-error").hidden = valid;
        if (valid) setScreen(sizes[0], sizes[1]);
    };
    for (const id of ["custom-width", "custom-height"]) $(id).setAttribute("aria-describedby", "custom-size-error");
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
        try {
            state.screenshot = await createImageBitmap(file);
        } catch (error) {
            $("background").value = "scene";
            $("background-status").textContent = `${file.name} is not an image the browser can read: the street ` +
                "scene stays. Choose a screenshot (PNG or JPEG).";
            return;
        }
        $("background-status").textContent = "";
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
    // The game samples the charge every 10 seconds; a fresh load samples it on
    // its first frame, so a change shows at once.
    charge.addEventListener("input", () => {
        state.charge = Number(charge.value);
        state.battery = null;
        showCharge();
        restart();
    });
    $("no-reading").addEventListener("change", () => {
        state.noReading = $("no-reading").checked;
        state.battery = null;
        showCharge();
        restart();
    });
    if (navigator.getBattery) {
        $("own-battery").hidden = false;
        $("own-battery").addEventListener("click", async () => {
            state.battery = await navigator.getBattery();
            showCharge();
            restart();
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
    // Space and Enter hold it as well, for as long as they are down.
    const holdKey = (event) => event.key === " " || event.key === "Enter";
    hold.addEventListener("keydown", (event) => {
        if (!holdKey(event)) return;
        event.preventDefault();
        press(true);
    });
    hold.addEventListener("keyup", (event) => { if (holdKey(event)) press(false); });
    hold.addEventListener("blur", () => press(false));

    $("save").addEventListener("click", () => { folderCheck.saved = save(); });

    $("file-choose").addEventListener("click", () => $("file-input").click());
    $("reset").addEventListener("click", () => {
        $("key-note").textContent = "";
        $("save-status").textContent = "";
        setFile(new TextEncoder().encode(sampleSettings), SAMPLE_NAME);
    });
    $("fit").addEventListener("click", fitEveryScreen);

    const drop = $("drop");
    const readFile = async (file) => setFile(new Uint8Array(await file.arrayBuffer()), file.name);
    $("file-input").addEventListener("change", () => {
        if ($("file-input").files[0]) readFile($("file-input").files[0]);
    });
    drop.addEventListener("dragover", (event) => { event.preventDefault(); drop.classList.add("over"); });
    drop.addEventListener("dragleave", () => drop.classList.remove("over"));
    // A file dropped anywhere else must not make the browser open it in
    // place of the page, which would lose what the player changed here.
    for (const type of ["dragover", "drop"]) {
        window.addEventListener(type, (event) => {
            if (event.dataTransfer && [...event.dataTransfer.types].includes("Files")) event.preventDefault();
        });
    }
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
    setUpBoxKeys();
    setUpFolderCheck();
    // Once the key list has its options, it can show the key in use.
    renderKey();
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
