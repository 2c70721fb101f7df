# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): the DEB generator takes every time
# in the package from SOURCE_DATE_EPOCH, which is the commit's unless the builder sets it.
include(${CPACK_HALVORA_TOP_DIR}/cmake/HalvoraSourceDate.cmake)
halvora_source_date_epoch(halvora_epoch "${CPACK_HALVORA_TOP_DIR}")
set(ENV{SOURCE_DATE_EPOCH} "${halvora_epoch}")
