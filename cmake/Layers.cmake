# The project's folders as layers, lowest first, each with the layers it
# builds on. A layer may include its own headers, those of the layers it
# builds on and, in turn, everything those may include; never a layer above.
set(VANTOREL_LAYERS common formula jit tracer model document workspace platform export viewer app)
set(VANTOREL_LAYER_USES_common "")
set(VANTOREL_LAYER_USES_formula common)
set(VANTOREL_LAYER_USES_jit formula)
set(VANTOREL_LAYER_USES_tracer jit)
set(VANTOREL_LAYER_USES_model tracer)
set(VANTOREL_LAYER_USES_document model)
set(VANTOREL_LAYER_USES_workspace document)
set(VANTOREL_LAYER_USES_platform common)
set(VANTOREL_LAYER_USES_export workspace platform)
set(VANTOREL_LAYER_USES_viewer workspace export)
set(VANTOREL_LAYER_USES_app viewer)

# Around the layers: the command-line tool, the benchmarks and the tests may
# include any layer, and no layer may include them.
set(VANTOREL_OUTSIDE_LAYERS tools bench tests)
