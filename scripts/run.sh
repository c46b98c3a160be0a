#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard. The database chooser
# opens in the bundled sample database: press Open.
source "$(dirname "$0")/setup.sh"
exec build/src/ui/waterway
