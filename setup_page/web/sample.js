// The sample settings the page opens with, as bytes.
import { pageData } from "./page_data.js";

export const sampleBytes = () => new TextEncoder().encode(pageData.sample);
