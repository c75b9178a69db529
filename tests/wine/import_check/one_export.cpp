// The one export that the import check must refuse.
extern "C" __declspec(dllexport) int exportedByMistake() {
    return 1;
}
