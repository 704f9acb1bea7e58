// replaced as the editors are written
